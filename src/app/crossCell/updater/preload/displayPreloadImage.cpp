#include "app/crossCell/updater/preload/displayPreloadImage.h"

#include "app/resizeForAndroid.h"
#include "platform/Text.h"
#include "stage/Bitmap.h"
#include "stage/Graphics.h"
#include "stage/Stage.h"

namespace app::crossCell::updater::preload {

namespace {

constexpr platform::Milliseconds longestShowing{4000};

}  // namespace

displayPreloadImage::displayPreloadImage(const stage::ClipPtr& scene)
    : thescene(scene)
    , holder(std::make_shared<stage::MovieClip>())
{
    holder->setName("curtain");
}

void displayPreloadImage::takeScreenGrab()
{
    using fit = resizeForAndroid;
    destroy();
    // The picture hides the whole screen, so what the renderer keeps of what it hides is of no more use, and the
    // picture takes its room instead of coming on top of it.
    stage::current().graphics().forgetKeptPixels();
    mcbitmapdata = std::make_shared<platform::Image>(platform::toInt(fit::stageWidth),
                                                     platform::toInt(fit::stageHeight + fit::iOverFlowArea));
    if (const stage::ClipPtr scene = thescene.lock())
        stage::current().graphics().draw(*scene, *mcbitmapdata);
    const auto mybitMap = std::make_shared<stage::Bitmap>(mcbitmapdata);
    holder->addChild(mybitMap);
    stage::current().addChild(holder);
    my_timedProcess = platform::after(longestShowing, [this] { destroy(); });
}

void displayPreloadImage::appendDraw(const std::shared_ptr<platform::Image>& picture, double x, double y)
{
    if (picture && mcbitmapdata)
        mcbitmapdata->draw(*picture, platform::toInt(x), platform::toInt(y));
}

void displayPreloadImage::destroy()
{
    my_timedProcess.cancel();
    holder->removeAllChildren();
    mcbitmapdata.reset();
}

}  // namespace app::crossCell::updater::preload
