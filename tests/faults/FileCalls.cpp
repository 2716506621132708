/*
 * Defines file functions under the C library's own names, so that the program's calls arrive here
 * first. Each asks the judge of the current watch, if there is one, and either reports an error
 * with errno set to EIO or hands the call on to the library. The watch is global and the calls may
 * come from any thread, so a mutex lets one judgement run at a time and keeps the watch alive
 * during it.
 */
#include "faults/FileCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace faults {

namespace {

namespace fs = std::filesystem;

struct Watch {
    // Compared as plain text with the start of a call's path, so they must be spelt as the calls
    // spell them. Calls on a descriptor give the resolved path.
    std::vector<std::string> folders;
    FileCalls::Judge judge;
};

std::mutex mutex;
std::atomic<Watch*> watch;
// Lets file calls that the judge makes itself through unasked. Without it they would lock the
// mutex again on the same thread, which it does not allow.
thread_local bool isJudging = false;

std::string pathOf(const char* path)
{
    return path;
}

std::string pathOf(int descriptor)
{
    std::error_code closed;
    // Linux keeps a link there for each open descriptor. For a closed one the path comes back
    // empty and matches no named folder.
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), closed);
}

/// `room` is handed to the judge, which may lower it, so it cannot point to a constant.
template <typename File>
bool fails(std::string_view name, File file, std::string_view bytes = {},
           std::uint64_t* room = nullptr)  // NOLINT(readability-non-const-parameter)
{
    if (!watch || isJudging)
        return false;
    const std::lock_guard lock(mutex);
    // Loaded again under the lock, since the destructor may have removed the watch after the check
    // above. Null then means that the call does not fail.
    const Watch* current = watch;
    isJudging = true;
    const FileCall call{name, pathOf(file), bytes, room};
    const auto holdsFile = [&call](const std::string& folder) { return call.path.starts_with(folder); };
    const bool failing =
        current && std::any_of(current->folders.begin(), current->folders.end(), holdsFile) && current->judge(call);
    isJudging = false;
    // Set after the judge has returned, so that its own calls cannot overwrite the error.
    if (failing)
        errno = EIO;
    return failing;
}

/// The library's own version of a function below.
template <typename Function>
Function* real(Function& /*ours*/, const char* name)
{
    // RTLD_NEXT skips the definition here and finds the following one of that name. Callers pass
    // __func__, so the name must be exactly the library's.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// For functions that take the file first and return -1 on failure. The others call fails and real
// themselves.
template <typename Function, typename File, typename... Rest>
auto pass(Function& ours, const char* name, File file, Rest... rest)
{
    return fails(name, file) ? -1 : real(ours, name)(file, rest...);
}

/// The optional third argument of an open.
mode_t modeOf(int flags, std::va_list rest)
{
    // O_TMPFILE shares a bit with O_DIRECTORY, so all of its bits are compared. Reading a mode
    // that the caller did not pass would be undefined.
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return creates ? va_arg(rest, mode_t) : 0;
}

}  // namespace

FileCalls::FileCalls(const std::vector<fs::path>& folders, Judge judge)
{
    watch = new Watch{{folders.begin(), folders.end()}, std::move(judge)};
}

FileCalls::~FileCalls()
{
    // Waits for a judgement in progress, so nothing that the judge refers to is used once this
    // returns. A judge must therefore not end its own watch.
    const std::lock_guard lock(mutex);
    delete watch.exchange(nullptr);
}

}  // namespace faults

using faults::fails;
using faults::pass;
using faults::real;

// The linker prefers these to the library's, also for the calls that Qt and the C++ library make.
extern "C" {

// Qt calls the first, and the app's own code the second.

int open64(const char* path, int flags, ...)
{
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = faults::modeOf(flags, rest);
    va_end(rest);
    return pass(open64, __func__, path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = faults::modeOf(flags, rest);
    va_end(rest);
    return pass(open, __func__, path, flags, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    return fails(__func__, path) ? nullptr : real(fopen64, __func__)(path, mode);
}

ssize_t read(int file, void* bytes, size_t size)
{
    return pass(read, __func__, file, bytes, size);
}

ssize_t write(int file, const void* bytes, size_t size)
{
    // Gives the judge the content as well, valid only during the call.
    const std::string_view content(static_cast<const char*>(bytes), size);
    return fails(__func__, file, content) ? -1 : real(write, __func__)(file, bytes, size);
}

ssize_t writev(int file, const iovec* pieces, int count)
{
    return pass(writev, __func__, file, pieces, count);
}

int fsync(int file)
{
    return pass(fsync, __func__, file);
}

int fdatasync(int file)
{
    return pass(fdatasync, __func__, file);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    // Judged by the new name as it is given, without resolving it against toFolder.
    return fails(__func__, to) ? -1 : real(linkat, __func__)(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) noexcept
{
    return pass(rename, __func__, from, to);
}

int remove(const char* path) noexcept
{
    return pass(remove, __func__, path);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    // Where the folder exists the call fails anyway.
    return ::access(path, F_OK) == 0 ? real(mkdir, __func__)(path, mode) : pass(mkdir, __func__, path, mode);
}

int stat(const char* path, struct stat* facts) noexcept
{
    return pass(stat, __func__, path, facts);
}

int statvfs(const char* path, struct statvfs* facts) noexcept
{
    // The library answers first, so that the judge sees the real room and can lower it.
    if (real(statvfs, __func__)(path, facts) != 0)
        return -1;
    std::uint64_t room = facts->f_bavail * facts->f_frsize;
    if (fails(__func__, path, {}, &room))
        return -1;
    // Turns bytes back into blocks, rounding down: with blocks of 4096, a room lowered to 10000
    // becomes 2. The minimum keeps a judge from raising it.
    facts->f_bavail = std::min<std::uint64_t>(facts->f_bavail, room / facts->f_frsize);
    return 0;
}
}
