// The fixtures that tests stand on: a headless device with folders of its own, without or with the app running.
#pragma once

#include "host/headless/HeadlessHost.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace support {

using namespace std::chrono_literals;

/// The content that the build made.
std::filesystem::path builtAssets();

class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    /// The device, which starts with the current `setup` when it is first asked for.
    host::HeadlessHost& host();

    /// Ends the process, as it were. The data folder stays, and the next `host()` starts anew.
    virtual void shutDown();

    /// Writes a file of the package, such as "assets/x.movie". At first the package is empty.
    void putPackaged(const std::string& path, std::string_view bytes);
    void removePackaged(const std::string& path);
    /// Fills the package with the built content; single files can then be replaced or removed.
    void useBuiltAssets();

    void putStored(const std::string& path, std::string_view bytes);
    [[nodiscard]] std::optional<std::string> stored(const std::string& path) const;

    /// Loads a movie given as JSON text and adds it to the stage.
    stage::ClipPtr showMovie(std::string_view json);

    /// Whether a message with this text in it was logged.
    [[nodiscard]] bool logged(std::string_view text) const;

    TemporaryFolder folder;
    host::HeadlessSetup setup;
    std::vector<std::string> errors;  // those that were logged

private:
    std::vector<std::string> messages;
    platform::LogSink previousSink;
    std::unique_ptr<host::HeadlessHost> device;
};

}  // namespace support
