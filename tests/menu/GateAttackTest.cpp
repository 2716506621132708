// The parent area under quick, seeded input in any order, with everything switched on. Blind input would pass the gate
// once in 720 tries, so this one can read: it reaches what lies behind the gate as well.
#include "MenuTest.h"

#include <random>

namespace menu {
namespace {

class GateAttackTest : public MenuTest {
protected:
    void step()
    {
        if (host().hasQuit() || state("position") != "mommyMenu1")
            start();
        act();
        watch();
        host().run(pick<platform::Milliseconds>({0ms, 0ms, 90ms, 200ms, 450ms, 600ms}));
        watch();
    }

    void start()
    {
        launch();
        awaitMenu();
        passed = wasInViewer = false;
        urlsSeen = 0;
    }

    int pagesOpened = 0;
    int storesOpened = 0;

private:
    template <typename T>
    T pick(const std::vector<T>& choices)
    {
        return choices[random() % choices.size()];
    }

    void act()
    {
        const auto draw = random() % 10;
        auto* page = host().shownWebView();
        if (host().alert()) {
            host().pressAlertButton(0);
        } else if (draw < 4 && shown("thebabygate")) {
            const std::string code = challenge();
            typeCode(pick<std::string>({code, code, code.substr(1), {code.rbegin(), code.rend()}}), 0ms);
        } else if (draw < 3 && page != nullptr) {
            const auto link =
                pick<std::string>({services.url("/help"), services.url("/terms#section"), services.url("/missing"),
                                   "market://details?id=direct", globalSettings::googlePlayURL + "details?id=linked"});
            host().perform([&] { page->followLink(link); });
        } else if (draw == 9) {
            host().key(platform::Key::back);
        } else {
            tapAControl();
        }
    }

    void tapAControl()
    {
        std::vector<std::string> controls{"info",          "ovicon",         "but_settings",      "tab1",
                                          "tab2",          "theCloseButton", "mcAccept",          "mcDecline",
                                          "linktoprivacy", "smallAd",        "webButton",         "back_but",
                                          "buttonBack",    "buttonForward",  "theAppstoreButton", "btnClose"};
        std::erase_if(controls, [this](const std::string& name) { return !shown(name); });
        ASSERT_THAT(controls, ::testing::Not(IsEmpty()));
        host().tap(pick(controls));
        host().awaitAnswers();
    }

    /// Each page and each store link uses up one right answer to the latest challenge.
    void watch()
    {
        const bool inViewer = shown("webController") != nullptr;
        if (inViewer && !wasInViewer) {
            EXPECT_TRUE(std::exchange(passed, false)) << "the viewer opened";
            ++pagesOpened;
        }
        wasInViewer = inViewer;
        EXPECT_TRUE(inViewer || !pageAddress().starts_with("http")) << pageAddress() << " shows in a tab";

        for (const auto& urls = host().openedUrls(); urlsSeen < urls.size(); ++urlsSeen, ++storesOpened) {
            if (urls[urlsSeen] == globalSettings::partnerStoreURL)
                EXPECT_TRUE(std::exchange(passed, false)) << "the partner's store opened";
            else
                EXPECT_TRUE(inViewer && urls[urlsSeen] == "market://details?id=linked") << urls[urlsSeen];
        }
        if (shown("thebabygate")) {
            passed = textOf("txtEntry") == challenge();
            // Under the curtain, a page is already on its way out.
            EXPECT_TRUE(host().shownWebView() == nullptr || shown("curtain")) << "a page lies over the gate";
        }
    }

    std::mt19937 random{1};
    bool passed = false;
    bool wasInViewer = false;
    std::size_t urlsSeen = 0;
};

TEST_F(GateAttackTest, NoPageOrStoreOpensWithoutAPassOfItsOwn)
{
    setup.pinned = true;
    config["b_disableCrossSells"] = false;
    config["swrveDoEvents"] = false;
    services.setPartnerFlag("var_b");
    start();
    for (int number = 0; number < 800 && !HasFailure(); ++number) {
        SCOPED_TRACE("input " + std::to_string(number));
        step();
    }
    EXPECT_GT(pagesOpened, 0);
    EXPECT_GT(storesOpened, 0);
}

}  // namespace
}  // namespace menu
