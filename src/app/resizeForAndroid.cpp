/*
 * Fits clips to the stage by scaling them from the design space, and reserves bands at both ends
 * of a long screen. The functions share static values: the usable size, the band length and the
 * side the bands lie on. `readStageSize` has to run before `isAndroidDevice`, which picks a label
 * from that size and switches fitting on. Bands are worked out first and then applied, which
 * shortens the usable size. A fit reads the usable size and shifts the clip past the first band.
 */
#include "app/resizeForAndroid.h"

#include "app/globalSettings.h"
#include "app/restoredAtLaunch.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "stage/Stage.h"

namespace app {

namespace {

using fit = resizeForAndroid;

constexpr int notchedScreenWidth = 1125;  // pixels
constexpr int notchedScreenHeight = 2436;
constexpr double largeScreenLoaderScale = 0.5;

const restoredAtLaunch statics(fit::stageWidth, fit::stageHeight, fit::theScaleFactor, fit::WIDTH, fit::HEIGHT,
                               fit::b_isAndroid, fit::b_AndroidLabel, fit::iOverFlowRatioToDisplayBorders,
                               fit::iOverFlowArea, fit::b_widthOverFlow, fit::b_iphonex, fit::preScreenHeightWidth,
                               fit::LeftPieceOverflow, fit::RightPieceOverflow);

/// The first steps of both ways of fitting; false when there is nothing to do.
bool beginFitting(const stage::DisplayObjectPtr& clip)
{
    if (!fit::b_isAndroid)
        return false;
    if (!clip) {
        platform::logDebug("object Not Found");
        return false;
    }
    const platform::DeviceFacts& device = platform::system().facts();
    fit::b_iphonex = device.screenWidth == notchedScreenWidth && device.screenHeight == notchedScreenHeight;
    return true;
}

/// Sets a position that is counted from the corner of the usable area.
void placeBetweenBands(stage::DisplayObject& clip, stage::Point position)
{
    (fit::b_widthOverFlow ? position.x : position.y) += fit::iOverFlowArea;
    clip.setPosition(position.x, position.y);
}

/// The length of a stretch of an axis, less what lies outside 0 to `limit`.
double lengthWithin(double start, double length, double limit)
{
    // A stretch from -20 to 380 with limit 320 loses 20 at the start and 60 at the end, so 400
    // becomes 320.
    return length + std::min(start, 0.0) - std::max(start + length - limit, 0.0);
}

// Either setting is enough to do without bands: the language "us", or the flag that shows it.
bool languageHasBands()
{
    return globalSettings::Language != "us" && !globalSettings::b_showUSLanguage;
}

// Gives a reference because callers also assign through it. Which side it names depends on
// `b_widthOverFlow`, so that flag has to be up to date first.
double& usableLongSide()
{
    return fit::b_widthOverFlow ? fit::stageWidth : fit::stageHeight;
}

// The band is half of what the long side has beyond the allowed ratio. On 1125 x 2436 the ratio
// 1.76 allows 1980, which leaves 456 and so a band of about 228. A shorter screen gets 0. Both
// sides must be above zero because of the divisions.
void computeBand()
{
    fit::b_widthOverFlow = fit::stageWidth >= fit::stageHeight;
    const double ratio = usableLongSide() / std::min(fit::stageWidth, fit::stageHeight);
    const double excess = std::max(ratio - fit::iOverFlowRatioToDisplayBorders, 0.0);
    fit::iOverFlowArea = platform::toInt(excess / ratio * usableLongSide() / 2);
}

// Keeps the full length before shortening the side: it is needed to undo the bands, and a value
// other than 0 marks them as applied. With 2436 and a band of 228, 1980 stays usable.
void applyBands(double fullLongSide)
{
    fit::preScreenHeightWidth = fullLongSide;
    usableLongSide() = fullLongSide - 2 * fit::iOverFlowArea;
}

/// Makes a piece one band long, starting at that distance along the long side.
void sizePiece(const stage::ClipPtr& piece, double start)
{
    if (!piece)
        return;
    const bool sideways = fit::b_widthOverFlow;
    piece->setWidth(sideways ? fit::iOverFlowArea : fit::stageWidth);
    piece->setHeight(sideways ? fit::stageHeight : fit::iOverFlowArea);
    piece->setPosition(sideways ? start : 0, sideways ? 0 : start);
}

}  // namespace

void resizeForAndroid::expandToScreen(const stage::DisplayObjectPtr& clip)
{
    expandToScreen(clip, {});
}

void resizeForAndroid::expandToScreen(const stage::DisplayObjectPtr& clip, const fitOptions& options)
{
    if (!beginFitting(clip))
        return;
    // A negative override means the usable size; 0 counts as a real size.
    const double width = options.widthOverride < 0 ? stageWidth : options.widthOverride;
    const double height = options.heightOverride < 0 ? stageHeight : options.heightOverride;
    const double sx = width / WIDTH;
    const double sy = height / HEIGHT;
    // The smaller factor makes the whole design space fit. On 640 x 1136 the factors are 2 and
    // 2.37, so the scale is 2.
    const double scale = theScaleFactor = std::min(sx, sy);

    // The point of the design that keeps its relative place on the screen; the clip is scaled around it.
    stage::Point pivot{WIDTH / 2.0, HEIGHT / 2.0};
    if (!options.centre) {
        // Measured before the clip is scaled, because the pivot is a point of the design.
        stage::Rect box = clip->bounds(stage::current());
        if (options.clampHorizontal)
            box.width = lengthWithin(box.x, box.width, WIDTH);
        if (options.clampVertical)
            box.height = lengthWithin(box.y, box.height, HEIGHT);
        pivot = box.center();
    }
    clip->scaleBy(scale);
    // This puts the pivot at pivot.x * sx and pivot.y * sy, while the rest of the clip keeps the
    // uniform scale. In the 640 x 1136 case, centring adds 240 * (1136 / 480 - 2) = 88 to y.
    placeBetweenBands(*clip, {clip->x() * scale + pivot.x * (sx - scale), clip->y() * scale + pivot.y * (sy - scale)});
}

void resizeForAndroid::expandToFillScreen(const stage::DisplayObjectPtr& clip, bool fromDesign, bool keepY)
{
    if (!beginFitting(clip))
        return;
    // The scales set below are absolute, so a size taken from the clip is right only while it is
    // at scale 1. That size must not be zero.
    const double fx = stageWidth / (fromDesign ? WIDTH : clip->width());
    const double fy = stageHeight / (fromDesign ? HEIGHT : clip->height());
    const stage::Rect box = clip->bounds(stage::current());
    clip->setScaleX(fx);
    clip->setScaleY(fy);
    // Subtracting the box's corner brings the artwork's edge to 0: with x = 50, a left edge at 40
    // and a factor of 2, the clip goes to 20 and its edge to 0. `fromDesign` drops this shift for
    // x only; for y it is `keepY` that does.
    placeBetweenBands(*clip, {(clip->x() - (fromDesign ? 0 : box.x)) * fx, (clip->y() - (keepY ? 0 : box.y)) * fy});
}

void resizeForAndroid::setOverflow(const stage::ClipPtr& firstPiece, const stage::ClipPtr& secondPiece)
{
    LeftPieceOverflow = firstPiece;
    RightPieceOverflow = secondPiece;
    if (!languageHasBands()) {
        iOverFlowArea = 0;
        showOverFlowBorders(false);
        return;
    }
    // Once bands are applied the usable side is already shortened, and computing from it would
    // give a different band. The existing band and the kept full length are used instead.
    const bool applied = preScreenHeightWidth != 0;
    if (!applied)
        computeBand();
    sizePiece(firstPiece, 0);
    sizePiece(secondPiece, (applied ? preScreenHeightWidth : usableLongSide()) - iOverFlowArea);
}

// Bands are applied on the first showing only, or each further call would shorten the side again.
// Hiding changes the pieces alone and leaves the usable size reduced.
void resizeForAndroid::showOverFlowBorders(bool show)
{
    show = show && iOverFlowArea != 0;
    if (show && preScreenHeightWidth == 0)
        applyBands(b_widthOverFlow ? stage::current().stageWidth() : stage::current().stageHeight());
    for (const stage::ClipPtr& piece : {LeftPieceOverflow, RightPieceOverflow}) {
        if (piece) {
            piece->setVisible(show);
            piece->setAllInput(false);
        }
    }
}

void resizeForAndroid::resetResizeForLargeScreens(double height, bool force)
{
    // The full length goes back before `computeBand` can change `b_widthOverFlow`; otherwise it
    // could land on the wrong side.
    if (preScreenHeightWidth != 0)
        usableLongSide() = preScreenHeightWidth;
    preScreenHeightWidth = 0;
    iOverFlowArea = 0;
    // On this path `height` is ignored.
    if (force || !languageHasBands())
        return;

    stageHeight = height;
    computeBand();
    if (iOverFlowArea != 0)
        applyBands(usableLongSide());
}

void resizeForAndroid::readStageSize()
{
    stageWidth = stage::current().stageWidth();
    stageHeight = stage::current().stageHeight();
}

void resizeForAndroid::isAndroidDevice()
{
    // A long side of 480 gives "android1" and 481 gives "android2".
    b_AndroidLabel = std::max(stageWidth, stageHeight) <= longSide ? "android1" : "android2";
    b_isAndroid = true;
}

bool resizeForAndroid::gotoLabel(stage::MovieClip& clip, std::string_view label)
{
    return clip.gotoAndStop(label) || clip.gotoAndStop("android");
}

bool resizeForAndroid::showAndroid(stage::MovieClip& clip)
{
    return b_isAndroid && gotoLabel(clip, b_AndroidLabel);
}

void resizeForAndroid::scaleForLoader(stage::DisplayObject& clip)
{
    if (b_AndroidLabel == "android2")
        clip.setScale(largeScreenLoaderScale);
}

}  // namespace app
