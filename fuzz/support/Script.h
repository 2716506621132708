// Makes movies out of the lines of an input, for the targets that try what labels and command strings can do.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

class Script {
public:
    explicit Script(const std::string& input);

    /// The next line; after the last, the first again.
    const std::string& line();

    /// A short movie whose labels are the next lines, with a child of each name that has labels of its own.
    std::string movie(const std::vector<std::string>& childNames);

    /// A built movie, with the next lines as labels on those early frames of its root that have none.
    std::string relabelled(const std::string& builtPath);

private:
    std::vector<std::string> lines;
    std::size_t position = 0;
};

}  // namespace fuzz
