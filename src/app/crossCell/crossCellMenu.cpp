#include "app/crossCell/crossCellMenu.h"

#include "app/crossCell/updater/updatingCrossSells.h"
#include "app/gbutton.h"
#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace app::crossCell {

namespace {

const restoredAtLaunch statics(crossCellMenu::totalAdds);

constexpr int smallAdFrame = 1;
constexpr int largeAdFrame = 2;
constexpr int noAdFrame = 3;

using fit = resizeForAndroid;

/// In design units.
struct pictureBox {
    double width;
    double height;
};

bool isPortrait()
{
    return fit::HEIGHT > fit::WIDTH;
}

double verticalRatio()
{
    return fit::stageHeight / fit::HEIGHT;
}

/// Scales the picture into its box and the holder to the stage. Returns how far that has moved the holder down.
double fitAdvert(stage::DisplayObject& picture, stage::MovieClip& holder, pictureBox box)
{
    // A picture can come back from the advert list with the scale that an earlier menu gave it.
    picture.setScale(1);
    picture.setScale(std::min(box.width / picture.width(), box.height / picture.height()));

    const double ratio = std::min(verticalRatio(), fit::stageWidth / fit::WIDTH);
    const double drop = (holder.height() * verticalRatio() - picture.height() * ratio) / 2;
    holder.setScale(ratio);
    holder.setY(holder.y() * verticalRatio() + drop);
    return drop;
}

void layOutSmallAdvert(stage::DisplayObject& picture, stage::MovieClip& holder)
{
    const double drop = fitAdvert(picture, holder, isPortrait() ? pictureBox{390, 104} : pictureBox{580, 80});
    holder.setY(holder.y() + drop + (isPortrait() ? verticalRatio() : 0));
    if (const auto loaderObj = holder.clipAt({"obj", "loaderObj"}))
        holder.setX((fit::stageWidth - loaderObj->width() * holder.scaleX()) / 2);
}

void layOutLargeAdvert(stage::DisplayObject& picture, stage::MovieClip& holder)
{
    fitAdvert(picture, holder, isPortrait() ? pictureBox{320, 480} : pictureBox{480, 320});
    holder.scaleBy(fit::stageHeight > fit::stageWidth ? fit::stageWidth / holder.width()
                                                      : fit::stageHeight / holder.height());
    holder.setPosition((fit::stageWidth - holder.width()) / 2, (fit::stageHeight - holder.height()) / 2);
}

stage::ClipPtr pictureHolder(const stage::MovieClip& panel, const std::string& advert)
{
    return requiredClip(*requiredClip(*requiredClip(panel, advert), "obj"), "loaderObj");
}

}  // namespace

crossCellMenu::crossCellMenu(stage::ClipPtr panelClip, babygatePackage::babygate& gate, webPageCallback* infoPanel,
                             stage::ClipPtr returnToPlayer, stage::ClipPtr border, gbutton& infoButton)
    : thismc(parked(std::move(panelClip)))
    , webController(requiredClip(*thismc, "webController"), gate, *this)
    , themsgGestureDiag(infoPanel)
    , theReturnToPlayer(std::move(returnToPlayer))
    , theBorder(std::move(border))
    , theInfoButton(infoButton)
{
    addEvents(true);
    setChildVisible(*thismc, "largeAd", false);
    const bool advertsOn = !globalSettings::b_disableCrossSells;
    if (advertsOn && showNextAdvert())
        return;

    addEvents(false);
    if (globalSettings::b_disableCrossSells)
        thismc->setVisible(false);
    else if (thismc->totalFrames() >= noAdFrame)
        thismc->gotoAndStop(noAdFrame);
    mainBase::showScreenShot(false);
}

bool crossCellMenu::showNextAdvert()
{
    const auto& list = mainBase::theupdatingCrossSells;
    const auto ready = list ? list->getAdsLoaded() : std::vector<updater::adAssetsPtr>();
    if (ready.empty())
        return false;
    int& turn = globalSettings::adRandomNumber;
    turn = turn >= 0 && turn < std::ssize(ready) - 1 ? turn + 1 : 0;
    mainBase::saveData();
    idAd = ready[static_cast<std::size_t>(turn)];
    list->loadImagesForAd(idAd->id, this);
    return true;
}

void crossCellMenu::adAssetsLoaded()
{
    if (isDestroyed() || !showsAdvert())
        return;
    idAd->adSmallImage(pictureHolder(*thismc, "smallAd"));
    idAd->adLargeImage(pictureHolder(*thismc, "largeAd"));
    setChildVisible(*thismc, "smallAd", false);
    pendingLayout = stage::current().onNextFrame([this] { layOutAdverts(); });
}

void crossCellMenu::layOutAdverts()
{
    mainBase::showScreenShot(false);
    setChildVisible(*thismc, "smallAd", true);
    if (idAd->imageSmallAdAsset)
        layOutSmallAdvert(*idAd->imageSmallAdAsset, *requiredClip(*thismc, "smallAd"));
    if (idAd->imageLargeAdAsset)
        layOutLargeAdvert(*idAd->imageLargeAdAsset, *requiredClip(*thismc, "largeAd"));
}

void crossCellMenu::problemLoading()
{
    if (isDestroyed() || !showsAdvert())
        return;
    idAd->downloadCount = 0;
    showNextAdvert();
}

void crossCellMenu::showWebLink(const std::string& url, webPageCallback* infoPanel, bool skipGate,
                                webPageCallback* owner)
{
    if (isDestroyed())
        return;
    addEvents(false);
    webController.showPage(url, infoPanel, skipGate, owner);
    addEvents(true);
}

void crossCellMenu::showBorderAndButtons(bool show)
{
    if (isDestroyed())
        return;
    if (themsgGestureDiag)
        themsgGestureDiag->setVisible(show);
    if (theBorder) {
        theBorder->setVisible(show);
        if (const auto* menu = theBorder->parent())
            setChildVisible(*menu, "bottomborder", show);
    }
    theInfoButton.setVisible(show);
    theReturnToPlayer->setVisible(show && globalSettings::b_LaunchedFromWobbetPlayer);
    // The viewer's frame is a child of the panel, which has nothing else to show without adverts.
    if (globalSettings::b_disableCrossSells)
        thismc->setVisible(!show);
}

bool crossCellMenu::goBackForAndroid()
{
    if (webController.b_show)
        webController.goBack();
    else if (thismc->currentFrame() == largeAdFrame)
        showSmallAdvert();
    else
        return false;
    return true;
}

void crossCellMenu::addEvents(bool on)
{
    destroyButtons();
    if (isDestroyed())
        return;
    if (const auto smallAd = thismc->clip("smallAd"); smallAd && smallAd->visible())
        theSmallAdButton = makeButton("smallAd", on);
    theBackButton = makeButton("back_but", on);
    theWebButton = makeButton("webButton", on);
}

platform::Owned<gbutton> crossCellMenu::makeButton(std::string_view name, bool armed)
{
    auto clip = thismc->clip(name);
    if (!clip)
        return nullptr;
    auto button = platform::makeOwned<gbutton>(std::move(clip));
    button->setController(this);
    button->addTheEvents(armed);
    return button;
}

void crossCellMenu::destroyButtons()
{
    for (auto* button : {&theSmallAdButton, &theBackButton, &theWebButton})
        platform::destroyAndDrop(*button);
}

void crossCellMenu::buttonCallBack(gbutton& button, stage::Event* /*event*/)
{
    if (&button == theWebButton.get())
        openAdvertPage();
    else if (&button == theBackButton.get())
        showSmallAdvert();
    else
        showLargeAdvert();
}

void crossCellMenu::showLargeAdvert()
{
    showBorderAndButtons(false);
    thismc->gotoAndStop(largeAdFrame);
    fit::expandToFillScreen(thismc->child("backgroundAd"));
    fit::expandToFillScreen(thismc->child("theadBorder"));
    fit::expandToScreen(thismc->child("webButton"));
    fit::expandToScreen(thismc->child("back_but"));
    setChildVisible(*thismc, "largeAd", true);
    setChildVisible(*thismc, "smallAd", false);
    addEvents(true);
}

void crossCellMenu::showSmallAdvert()
{
    showBorderAndButtons(true);
    thismc->gotoAndStop(smallAdFrame);
    setChildVisible(*thismc, "largeAd", false);
    setChildVisible(*thismc, "smallAd", true);
    addEvents(true);
}

void crossCellMenu::openAdvertPage()
{
    // Off until the viewer closes and makes the buttons anew, which it does at once for an address that it refuses.
    theWebButton->rollup();
    theWebButton->addTheEvents(false);
    webController.showPage(idAd ? idAd->theURL : globalSettings::theWebLink);
}

void crossCellMenu::destroy()
{
    if (const bool alreadyDestroyed = std::exchange(b_destroyed, true); alreadyDestroyed)
        return;
    pendingLayout.cancel();
    destroyButtons();
    if (!showsAdvert())
        return;
    idAd->unloadChildren();
    if (mainBase::theupdatingCrossSells)
        mainBase::theupdatingCrossSells->unloadAdImages(idAd->id);
}

}  // namespace app::crossCell
