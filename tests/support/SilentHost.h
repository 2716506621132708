// A port on loopback that never says a word: the far end of a network that has stopped carrying answers, or a host
// that has gone.
#pragma once

#include <string>

namespace support {

class SilentHost {
public:
    enum class Kind {
        accepts,        // completes every connection, and then sends nothing: no handshake, no answer
        neverConnects,  // lets no connection be made; a client's attempts go unanswered
        refuses,        // listens not at all, so that every connection is refused at once
    };

    explicit SilentHost(Kind kind);
    ~SilentHost();
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;

    /// An HTTPS address on it.
    [[nodiscard]] std::string url(const std::string& path = "/") const;

    /// One that never connects lets the next attempts in, as a network does when it comes back: the client's next try,
    /// a second or a few later, is accepted.
    void letIn();

private:
    void closeAll();

    int listener = -1;
    int filler = -1;  // the one connection that a full queue holds
    int port = 0;
};

}  // namespace support
