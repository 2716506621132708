// The fixture for tests of the whole app, on the built content.
#pragma once

#include "app/Application.h"
#include "support/HostTest.h"

namespace support {

class AppTest : public HostTest {
protected:
    AppTest();
    ~AppTest() override;

    /// Starts the app with `config`, ending it first if it is running.
    void launch(const std::vector<std::string>& arguments = {});
    void shutDown() override;

    /// Launches, answers any alert, and waits until the menu takes taps. The terms are accepted if they are shown.
    void launchToMenu();
    void awaitMenu();

    /// One field of what `wobbet-drive` prints for `state`.
    platform::Json state(const std::string& field);
    [[nodiscard]] ::testing::AssertionResult runUntil(const std::string& field, const platform::Json& value,
                                                      platform::Milliseconds patience = 120s);

    /// Empty at first: the default addresses are reserved names, which fail without any traffic.
    platform::Json config;

private:
    std::unique_ptr<app::Application> application;
};

}  // namespace support
