#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

namespace {

fs::path makeFolder()
{
    std::string pattern = fs::temp_directory_path() / "wobbet-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path(makeFolder())
{
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

std::optional<std::string> readFile(const fs::path& file)
{
    if (!fs::is_regular_file(file))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace support
