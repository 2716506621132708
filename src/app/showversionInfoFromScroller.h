// The hidden test mode: three taps in order on the information panel's hot spots switch between the production and
// the test update server. While the test server is in use, an overlay shows the versions of the app and its data.
#pragma once

#include "platform/Time.h"
#include "stage/MovieClip.h"

#include <string>

namespace app {

class showversionInfoFromScroller {
public:
    /// Enters the mode at once when it was left on.
    explicit showversionInfoFromScroller(const stage::ClipPtr& root);

    /// Makes `area`, which holds the hot spots "item1" to "item3", the tapped area.
    void init(const stage::DisplayObjectPtr& ignoredRoot, const stage::ClipPtr& area);
    void showBottomHotspots(bool armed = false, bool hideAll = false);
    void checkClickOn(const stage::ClipPtr& area, stage::Event& press);

    /// Switches the mode over, given the access code.
    void compareShowVersion(const std::string& code);

    /// Lets go of the tapped area.
    void reset();
    /// Removes the overlay.
    void destroy();

private:
    static void showOverlay(stage::MovieClip& root);
    void endSequence();
    void resetSequence();

    std::weak_ptr<stage::MovieClip> theRoot;
    std::weak_ptr<stage::MovieClip> theArea;
    std::string strToShow;  // the access code; never logged
    int idNum = 1;          // the hot spot expected next
    bool oktoShow = false;
    platform::Handle pressListener;
    platform::Timer sequenceTimer;
};

}  // namespace app
