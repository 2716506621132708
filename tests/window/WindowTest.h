// The fixture for tests of the real window, in real time.
#pragma once

#include "host/window/StageWindow.h"
#include "host/window/WindowHost.h"
#include "platform/Log.h"
#include "stage/MovieClip.h"
#include "support/TemporaryFolder.h"
#include "window/Desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Opens the window with an empty stage, and waits until it has the keyboard.
    void open(const std::filesystem::path& webPlugIn = {});
    void show(const std::vector<std::string>& arguments = {});

    /// Loads a movie given as JSON text and adds it to the stage.
    stage::ClipPtr showMovie(std::string_view json);

    [[nodiscard]] host::StageWindow& window() const { return host->window(); }
    void click(QPoint point) const { desktop::click(window(), point); }

    /// Waits until that point of the window has that colour.
    [[nodiscard]] testing::AssertionResult shows(QPoint point, const QColor& color) const;

    /// How many of the errors that were logged have this text in them.
    [[nodiscard]] std::size_t errorsAbout(std::string_view text);

    support::TemporaryFolder folder;
    const std::filesystem::path recording = folder.path / "sound.raw";  // all that the sound card is given
    host::Options options;
    std::unique_ptr<host::WindowHost> host;

private:
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    platform::LogSink previousSink;
};
