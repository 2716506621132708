#include "support/SilentHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace support {

namespace {

constexpr int longQueue = 64;  // connections

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the socket calls take every kind of address as this one
bool bindToAnyPort(int socket)
{
    const sockaddr_in address = loopback(0);
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

int portOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool connectTo(int socket, int port)
{
    const sockaddr_in address = loopback(port);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)

}  // namespace

/// Connections wait in the listening socket's queue, which is never read. A queue of no places holds one connection,
/// and once that is in it the system drops every attempt at another. A socket that is bound but does not listen keeps
/// its port from anyone else, and has every connection to it refused.
SilentHost::SilentHost(Kind kind)
    : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const bool bound = listener >= 0 && bindToAnyPort(listener);
    const bool ready =
        bound && (kind == Kind::refuses || ::listen(listener, kind == Kind::accepts ? longQueue : 0) == 0);
    port = ready ? portOf(listener) : 0;
    if (ready && kind == Kind::neverConnects) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!connectTo(filler, port))
            port = 0;
    }
    if (port == 0) {
        closeAll();
        throw std::runtime_error("cannot take a port on loopback");
    }
}

SilentHost::~SilentHost()
{
    closeAll();
}

void SilentHost::closeAll()
{
    for (const int socket : {filler, listener}) {
        if (socket >= 0)
            ::close(socket);
    }
}

void SilentHost::letIn()
{
    ::close(::accept(listener, nullptr, nullptr));
    ::close(std::exchange(filler, -1));
    ::listen(listener, longQueue);
}

std::string SilentHost::url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace support
