// Maps clips from the 320 x 480 design space onto the device's stage, on every platform. On a very long screen it can
// cover both ends with border bands, and the usable size is then the area between them.
#pragma once

#include "stage/MovieClip.h"

#include <string>
#include <string_view>

namespace app {

class resizeForAndroid {
public:
    static constexpr unsigned shortSide = 320;  // of the design space, in its units
    static constexpr unsigned longSide = 480;

    struct fitOptions {
        int widthOverride = -1;  // pixels to fit into, in place of the usable size
        int heightOverride = -1;
        bool clampHorizontal = false;  // what sticks out of the design space does not count
        bool clampVertical = false;
        bool centre = false;  // letterboxes the whole design space instead of keeping the clip's relative place
    };

    /// Multiplies the clip's scale by the uniform factor, and moves it to where the design put it. Null is skipped.
    static void expandToScreen(const stage::DisplayObjectPtr& clip);
    static void expandToScreen(const stage::DisplayObjectPtr& clip, const fitOptions& options);

    /// Stretches a clip that is at scale 1 over the usable area; with `fromDesign`, stretches the design space instead.
    static void expandToFillScreen(const stage::DisplayObjectPtr& clip, bool fromDesign = false, bool keepY = false);

    /// Registers the two border pieces and sizes them for the bands.
    static void setOverflow(const stage::ClipPtr& firstPiece, const stage::ClipPtr& secondPiece);
    /// The first showing shrinks the usable size.
    static void showOverFlowBorders(bool show = true);
    /// Drops the bands, or works them out anew from that full height.
    static void resetResizeForLargeScreens(double height, bool force = false);

    /// Takes the usable size from the stage.
    static void readStageSize();
    /// Sets `b_AndroidLabel` and switches fitting on.
    static void isAndroidDevice();

    /// Stops the clip at the label, or else at "android"; false when it has neither.
    static bool gotoLabel(stage::MovieClip& clip, std::string_view label);
    static bool showAndroid(stage::MovieClip& clip);
    static void scaleForLoader(stage::DisplayObject& clip);

    // Hooks for devices that need art or checks of their own; none does.
    static bool showAndroidNewIPhones6and6plus(stage::MovieClip& /*clip*/) { return false; }
    static void checkStageSize() {}
    static void drawDot() {}
    static void resizeImagesForLaunchImages() {}

    static inline double stageWidth = 0;  // usable pixels
    static inline double stageHeight = 0;
    static inline double theScaleFactor = 1;  // of the last `expandToScreen`
    static inline unsigned WIDTH = shortSide;
    static inline unsigned HEIGHT = longSide;
    static inline bool b_isAndroid = false;  // fitting is on
    static inline std::string b_AndroidLabel = "android";
    static inline double iOverFlowRatioToDisplayBorders = 1.76;
    static inline int iOverFlowArea = 60;           // pixels of each band
    static inline bool b_widthOverFlow = false;     // the bands lie left and right
    static inline bool b_iphonex = false;           // the screen has a notch to keep clear of
    static inline double preScreenHeightWidth = 0;  // the full long side while bands are applied, else 0
    static inline stage::ClipPtr LeftPieceOverflow;
    static inline stage::ClipPtr RightPieceOverflow;
};

}  // namespace app
