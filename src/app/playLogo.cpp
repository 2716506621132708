#include "app/playLogo.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/resizeForAndroid.h"
#include "platform/Device.h"
#include "platform/Time.h"
#include "stage/Loader.h"
#include "stage/Stage.h"

#include <array>
#include <cmath>

namespace app {

namespace {

constexpr int inumofTimestoDestroy = 5;
constexpr platform::Milliseconds unloadInterval{100};

constexpr std::array logoLanguages{"us", "qe", "de", "bpo", "cs", "fr", "laam",
                                   "nl", "fi", "sv", "nb",  "da", "ja", "it"};

platform::File packagedLogo()
{
    return platform::packageFile("assets/ovintros/ov_logo" + std::string(stage::movieExtension));
}

}  // namespace

platform::File playLogo::currentFile()
{
    const platform::File downloaded = platform::storageFile("assets/ov_logo" + std::string(stage::movieExtension));
    return globalSettings::videosVersion != 1 && platform::files().exists(downloaded) ? downloaded : packagedLogo();
}

playLogo::playLogo(const platform::File& file, unsigned width, unsigned height, mainBase& host,
                   stage::ClipPtr placeholder)
    : ldrWidth(width)
    , ldrHeight(height)
    , themc(host)
    , swapIndex(std::move(placeholder))
{
    load(file);
}

void playLogo::load(const platform::File& file)
{
    const bool downloaded = file.folder == platform::Folder::storage;
    logoLdr = stage::loadMovie(file, [this, downloaded](platform::Result<stage::ClipPtr> movie) {
        if (movie)
            show(*movie);
        else if (downloaded)
            load(packagedLogo());
    });
}

void playLogo::show(stage::ClipPtr movie)
{
    mcAnim = std::move(movie);
    themc.addChild(mcAnim);
    if (swapIndex)
        themc.swapChildren(mcAnim, swapIndex);
    fitToScreen();
    showLanguageLogo();
    watchForEnd(true);

    if (globalSettings::b_LaunchedFromWobbetPlayer) {
        stopVideo();
        themc.calledForWobbetPlayer();
    }
}

void playLogo::fitToScreen() const
{
    using fit = resizeForAndroid;
    const double width = std::floor(fit::stageWidth);
    const double height = std::floor(fit::stageHeight);
    const double scale = std::min(width / ldrWidth, height / ldrHeight);

    if (const auto legalLine = mcAnim->child("legalLine"); legalLine && fit::HEIGHT > fit::WIDTH) {
        const double freeHeight = (fit::stageHeight - fit::HEIGHT * scale) / scale;  // in the movie's units
        legalLine->setY(legalLine->y() + freeHeight / 4 + legalLine->height() / 2);
    }
    mcAnim->setScale(scale);
    mcAnim->setPosition((width - ldrWidth * scale) / 2, (height - ldrHeight * scale) / 2);
}

void playLogo::showLanguageLogo() const
{
    for (const std::string code : logoLanguages) {
        if (const auto logo = mcAnim->child(code + "logo"))
            logo->setVisible(code == globalSettings::Language);
    }
}

/// The movie's last frame tells of the end, by the script that runs each time its playhead enters that frame.
void playLogo::watchForEnd(bool on)
{
    if (!mcAnim)
        return;
    if (on) {
        mcAnim->addFrameScript(mcAnim->totalFrames(), [logo = platform::Watched<playLogo>(this)] {
            if (logo)
                logo->announceEnd();
        });
    } else {
        mcAnim->addFrameScript(mcAnim->totalFrames(), [] {});
    }
}

void playLogo::announceEnd()
{
    mcAnim->stop();
    watchForEnd(false);
    stage::Event ended(endLogo);
    themc.dispatch(ended);
}

void playLogo::stopVideo()
{
    watchForEnd(false);
    if (mcAnim)
        mcAnim->gotoAndStop(1);
}

void playLogo::clearLoader()
{
    logoLdr.cancel();
    stage::unload(mcAnim);
}

void playLogo::destroy()
{
    watchForEnd(false);
    clearLoader();
    for (int repeat = 1; mcAnim && repeat <= inumofTimestoDestroy; ++repeat)
        platform::after(repeat * unloadInterval, [movie = mcAnim] { stage::unload(movie); }).detach();
    mcAnim.reset();
}

}  // namespace app
