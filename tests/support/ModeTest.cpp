#include "support/ModeTest.h"

#include "app/crossCell/updater/preload/displayPreloadImage.h"
#include "app/mainBase.h"

namespace support {

ModeTest::ModeTest()
{
    config["g_VideoDownloadFeatureOn"] = false;
}

void ModeTest::useBritishEnglish()
{
    setup.language = "en-GB";
    config["LanguageDownloaded"] = "qe";
}

void ModeTest::enterMode(int number)
{
    host().tap("playMode" + std::to_string(number));
    if (const auto entered = runUntil("index", 0, 5s); !entered)
        throw std::runtime_error(entered.message());
    host().run(600ms);
}

void ModeTest::leaveMode()
{
    host().key(platform::Key::back);
    host().key(platform::Key::back);
    awaitMenu();
}

bool ModeTest::curtainIsUp()
{
    return app::mainBase::thedisplayPreloadImage->isShowing();
}

}  // namespace support
