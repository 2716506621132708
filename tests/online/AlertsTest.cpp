#include "online/OnlineTest.h"

#include "app/crossCell/alertManager.h"
#include "app/velmoran/AirAlert/AirAlert.h"
#include "app/velmoran/pinning/Pinning.h"
#include "app/velmoran/progressindicator/progressindicator.h"

namespace online {
namespace {

using app::crossCell::alertManager;
using app::velmoran::AirAlert::AirAlert;
using app::velmoran::pinning::Pinning;
using app::velmoran::progressindicator::progressindicator;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

struct Owner : app::crossCell::alertCallback {
    void OkAlert(bool ok) override { heard.emplace_back(ok ? "ok" : "not ok"); }
    void cancelAlert() override { heard.emplace_back("cancel"); }
    Texts heard;
};

class Alerts : public OfflineTest {
protected:
    alertManager& start(const std::string& language = "us")
    {
        startBare(language);
        app::mainBase::myAlert = platform::makeOwned<alertManager>();
        EXPECT_TRUE(host().runUntil([] { return !app::mainBase::myAlert->b_loading; }, 2s));
        return *app::mainBase::myAlert;
    }

    /// The title, the message and the buttons of the alert on show, which is then answered.
    Texts answer(int button = 0)
    {
        if (!host().alert())
            return {};
        Texts shown{host().alert()->title, host().alert()->message};
        shown.insert(shown.end(), host().alert()->buttons.begin(), host().alert()->buttons.end());
        host().pressAlertButton(button);
        return shown;
    }
};

TEST_F(Alerts, APacksTextsReplaceTheDefaultsOfTheirLanguage)
{
    putStored("assets/alerts.xml", "\xef\xbb\xbf"
                                   R"(<data>
        <strings id="ok"><string lang="us">Yep</string><string lang="nl"> Goed </string></strings>
        <strings id="accesserror"><string lang="us">Not for Dutch</string></strings>
        <strings id="number7"><string lang="nl">ZEVEN</string></strings></data>)");
    auto& alerts = start("nl");
    host().run(3s);
    alerts.showProblemConnecting("accesserror");
    EXPECT_THAT(answer(), ElementsAre("", "Error accessing updates", "Goed"));
    EXPECT_EQ(alerts.numberWord(7) + alerts.numberWord(8), "ZEVENEIGHT");
    EXPECT_EQ(alerts.adURL, settings::siteURL + "/nl_NL/GamesandActivities/AppsPage/index.html");
    EXPECT_THAT(start("xx").adURL, testing::HasSubstr("/en_US/"));

    putStored("assets/alerts.xml", "<data>");
    start("fr").showProblemConnecting();
    EXPECT_THAT(answer(),
                ElementsAre("Internet Unreachable", "An internet connection is required to view this content.", "OK"));
    EXPECT_THAT(app::mainBase::myAlert->adURL, testing::HasSubstr("/en_US/"));
}

TEST_F(Alerts, TextsThatTakeLongerThanTwoSecondsAreNotWaitedFor)
{
    putStored("assets/alerts.xml", R"(<data><strings id="ok"><string lang="qe">Righto</string></strings></data>)");
    for (const auto& [readingTime, button] : {std::pair(1999ms, "Righto"), std::pair(2001ms, "OK")}) {
        setup.jobTime = [time = readingTime] { return time; };
        startBare("qe");
        auto& alerts = *(app::mainBase::myAlert = platform::makeOwned<alertManager>());
        host().skip(1999ms);
        EXPECT_EQ(alerts.b_loading, readingTime > 1999ms);
        EXPECT_EQ(alerts.getAlertMessage("ok"), readingTime > 1999ms ? "" : "Righto");
        host().skip(2ms);
        EXPECT_FALSE(alerts.b_loading);
        EXPECT_EQ(alerts.getAlertMessage("ok"), "") << "the file is let go of at the cut-off";
        alerts.showProblemConnecting("accesserror");
        EXPECT_THAT(answer(), ElementsAre("", "Error accessing updates", button)) << readingTime.count();
    }
}

TEST_F(Alerts, OneShowsAtATimeAndItsButtonOutlivesTheManager)
{
    auto& alerts = start();
    Texts calls;
    alerts.showCustomMessage("Title", "First", "Fine", [&](int button) { calls.push_back(std::to_string(button)); });
    alerts.showProblemConnecting("", [&] { calls.emplace_back("dropped"); });
    EXPECT_THAT(answer(), ElementsAre("Title", "First", "Fine"));

    alerts.showProblemConnecting("", [&] { calls.emplace_back("hidden"); });
    alerts.hideAlert();
    EXPECT_FALSE(host().alert());

    alerts.showProblemConnecting("", [&] { calls.emplace_back("late"); });
    host().perform([] { platform::destroyAndDrop(app::mainBase::myAlert); });
    answer();
    EXPECT_THAT(calls, ElementsAre("0", "late"));
}

TEST_F(Alerts, EachButtonReachesTheOwnerWhileThereIsOne)
{
    auto& alerts = start();
    auto owner = std::make_unique<Owner>();
    alerts.init(owner.get());
    for (const auto show : {&alertManager::showAlertWhenCameraDisabled, &alertManager::showGoToGestures,
                            &alertManager::showDeleteRecording}) {
        for (const int button : {0, 1}) {
            (alerts.*show)();
            EXPECT_EQ(answer(button).size(), 4U);
        }
    }
    alerts.showProblemConnecting();
    answer();
    EXPECT_THAT(owner->heard, ElementsAre("ok", "cancel", "cancel", "ok", "ok", "cancel", "cancel"));

    alerts.showProblemConnecting();
    owner.reset();
    answer();
    EXPECT_FALSE(alerts.b_isAlertOn);
}

using Extensions = OfflineTest;

TEST_F(Extensions, AnswerThroughTheBridgeOnAndroidAndAtOnceElsewhere)
{
    Texts calls;
    const auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    setup.pinned = true;
    startBare();
    Pinning::getInstance().checkPinning(note("pinned"), note("free"));
    host().run(10ms);
    progressindicator::showActivity();
    EXPECT_TRUE(host().spinnerShown());
    progressindicator::hideActivity();
    EXPECT_FALSE(host().spinnerShown());
    EXPECT_THROW(Pinning(), std::logic_error);

    setup.adjustFacts = [](platform::DeviceFacts& facts) { facts.manufacturer = "Desktop"; };
    startBare();
    Pinning::getInstance().checkPinning(note("pinned"), note("free"));
    AirAlert::getInstance().showAlert("", "Message", "Yes", note("first"), "No", note("second"));
    progressindicator::showActivity();
    EXPECT_FALSE(host().alert() || host().spinnerShown());
    EXPECT_THAT(calls, ElementsAre("pinned", "free", "first"));
}

}  // namespace
}  // namespace online
