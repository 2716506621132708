// The commands of `wobbet-drive`, one to a line. docs/driving.md lists them.
#pragma once

#include "host/headless/drive/RandomInput.h"

#include <iosfwd>

namespace host {

class Script {
public:
    Script(Run& run, unsigned seed, std::ostream& output);

    /// Carries out the commands up to the first that fails, and then says on which line that was, and why.
    std::optional<platform::Failure> play(std::istream& commands);

private:
    class Words;

    void carryOut(Words& words);
    void until(Words& words);
    void tap(Words& words);
    void key(Words& words);
    void random(Words& words);

    Run& run;
    RandomInput randomInput;
    std::ostream& output;
};

}  // namespace host
