// Stands between this program and the C library's file calls. Faults made here meet all of the real code, the stores
// and the steps within an atomic replacement included.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace faults {

struct FileCall {
    std::string_view name;  // of the library's function
    std::string path;
    std::string_view bytes;         // of a write
    std::uint64_t* room = nullptr;  // of a statvfs, which has been answered: the bytes available, which may be lowered
};

/// While one lives, it is asked before every call that concerns a file below one of the folders.
class FileCalls {
public:
    /// Returns whether the call is to fail. Calls of its own are not reported, and it is never entered twice at once.
    using Judge = std::function<bool(const FileCall&)>;

    FileCalls(const std::vector<std::filesystem::path>& folders, Judge judge);
    ~FileCalls();
    FileCalls(const FileCalls&) = delete;
    FileCalls& operator=(const FileCalls&) = delete;
};

}  // namespace faults
