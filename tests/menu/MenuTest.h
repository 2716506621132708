// The fixture for the menu and the parent area: the whole app on the built content, with the local services.
#pragma once

#include "app/globalSettings.h"
#include "host/headless/StandInWebView.h"
#include "support/AppTest.h"
#include "support/Services.h"

namespace menu {

using namespace std::chrono_literals;
using app::globalSettings;
using platform::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MenuTest : public support::AppTest {
protected:
    MenuTest();

    /// The visible object of exactly that instance name, if any.
    stage::DisplayObjectPtr shown(const std::string& name);
    stage::ClipPtr clip(const std::string& name);
    std::string textOf(const std::string& name);
    /// The label that a button or toggle stands on.
    std::string look(const std::string& name);

    /// These leave time for what they set off.
    void tap(const std::string& name, platform::Milliseconds wait = 1s);
    void back();
    void followLink(const std::string& url);

    /// The digits that the gate's words ask for, once it is up.
    std::string challenge();
    void typeCode(const std::string& digits, platform::Milliseconds wait = 1s);
    void passGate() { typeCode(challenge()); }
    void failGate();

    /// The address and the HTML of the page that can be seen; empty when there is none.
    std::string pageAddress();
    std::string pageText();

    /// The analytics events since the last look, as "name" or "name value value ...", in the order of their keys.
    std::vector<std::string> newEvents();

    support::Services services;

private:
    void settle(platform::Milliseconds wait);

    std::size_t eventsSeen = 0;
};

}  // namespace menu
