#include "app/showversionInfoFromScroller.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "app/movieChildren.h"
#include "platform/Text.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <utility>

namespace app {

namespace {

constexpr platform::Milliseconds timeForSequence{5000};
constexpr double overlayTextSize = 15;  // points
constexpr auto overlayName = "infoBox";

std::string versionText()
{
    using platform::numberText;
    return "V" + globalSettings::sversion + ":" + globalSettings::Development_build + " CrossCell:"
           + numberText(globalSettings::adUpdated) + " PlayTips:" + numberText(globalSettings::playTipsUpdated)
           + " Content:" + numberText(globalSettings::videosVersion) + " Language:" + globalSettings::Language;
}

}  // namespace

showversionInfoFromScroller::showversionInfoFromScroller(const stage::ClipPtr& root)
    : theRoot(root)
    , strToShow(platform::lowerCased(globalSettings::versionAccessCode))
{
    if (globalSettings::b_showVersionInfo)
        compareShowVersion(strToShow);
}

void showversionInfoFromScroller::init(const stage::DisplayObjectPtr& /*ignoredRoot*/, const stage::ClipPtr& area)
{
    theArea = area;
    showBottomHotspots();
    pressListener =
        area->listen(stage::events::press, [this](stage::Event& press) { checkClickOn(theArea.lock(), press); });
}

void showversionInfoFromScroller::showBottomHotspots(bool armed, bool hideAll)
{
    const auto area = theArea.lock();
    if (!area)
        return;
    setChildVisible(*area, "item1", !armed && !hideAll);
    setChildVisible(*area, "item2", armed && !hideAll);
    setChildVisible(*area, "item3", armed && !hideAll);
}

void showversionInfoFromScroller::checkClickOn(const stage::ClipPtr& /*area*/, stage::Event& press)
{
    const std::string name = press.target ? press.target->name() : "";
    if (name == "item1") {
        sequenceTimer = platform::after(timeForSequence, [this] { endSequence(); });
        oktoShow = false;
        idNum = 2;
        showBottomHotspots(true);
    } else if (name == "item2" && idNum == 2) {
        ++idNum;
    } else if (name == "item2" || name == "item3") {
        oktoShow = name == "item3" && idNum == 3;
        endSequence();
    } else {
        resetSequence();
        return;
    }
    press.stopImmediatePropagation();
}

void showversionInfoFromScroller::compareShowVersion(const std::string& code)
{
    const auto root = theRoot.lock();
    if (!root || platform::lowerCased(code) != strToShow)
        return;
    const bool testMode = !root->child(overlayName);
    globalSettings::b_showVersionInfo = testMode;
    globalSettings::theURL = testMode ? globalSettings::testURL : globalSettings::orginaltheURL;
    if (testMode)
        showOverlay(*root);
    else
        destroy();
    mainBase::saveData();
}

void showversionInfoFromScroller::reset()
{
    pressListener.cancel();
    theArea.reset();
}

void showversionInfoFromScroller::destroy()
{
    if (const auto root = theRoot.lock())
        root->removeChild(root->child(overlayName));
}

void showversionInfoFromScroller::showOverlay(stage::MovieClip& root)
{
    const auto infoBox = std::make_shared<stage::TextField>();
    infoBox->setName(overlayName);
    infoBox->setStyle({.size = overlayTextSize, .bold = true});
    infoBox->setText(versionText());
    infoBox->sizeToText();
    infoBox->setTakesInput(false);
    infoBox->setPosition(stage::current().stageWidth() - infoBox->textWidth(), 0);
    root.addChild(infoBox);
}

void showversionInfoFromScroller::endSequence()
{
    if (std::exchange(oktoShow, false))
        compareShowVersion(strToShow);
    resetSequence();
}

void showversionInfoFromScroller::resetSequence()
{
    idNum = 1;
    sequenceTimer.cancel();
    showBottomHotspots();
}

}  // namespace app
