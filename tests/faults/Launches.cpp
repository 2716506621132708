/*
 * Launches the app up to its menu, reads back the files it left, and runs a launch in a forked
 * child that ends by SIGKILL.
 */
#include "faults/Launches.h"

#include <QThreadPool>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace faults {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds patience{30};

}  // namespace

Tree filesBelow(const fs::path& top)
{
    Tree files;
    // With it a missing folder yields an empty tree instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& file : fs::recursive_directory_iterator(top, noSuchFolder)) {
        if (const auto bytes = support::readFile(file))
            files[file.path().lexically_relative(top)] = *bytes;
    }
    return files;
}

bool LaunchTest::reachesMenu()
{
    try {
        launch();
    } catch (const std::runtime_error&) {
        return false;
    }
    // Counts the time given to the host, at most 30 runs of 1s. A round that answers an alert does
    // not look at the position.
    for (auto waited = 0s; waited < patience; waited += 1s) {
        host().run(1s);
        if (!host().pressAlertButton(0) && state("position") == "mommyMenu1")
            return host().find("playMode1") != nullptr;
    }
    return false;
}

void LaunchTest::runUntilKilled(const std::function<void()>& run)
{
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child == 0) {
        run();
        // A child that gets this far dies the same way, and never goes on into the parent's
        // remaining tests.
        die();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with " << status;
}

void LaunchTest::die()
{
    ::kill(::getpid(), SIGKILL);
    std::abort();  // not reached
}

}  // namespace faults
