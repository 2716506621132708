// Receives what the loader of an interface movie has to report.
#pragma once

#include "app/appcodePackage/swfLoader/parsedLabelCall.h"
#include "stage/MovieClip.h"

namespace app::appcodePackage::swfLoader {

class swfLayer;

class loaderSwfCallback {
public:
    virtual void contentLoaded(swfLayer& loader) = 0;
    virtual void unloadContent() = 0;
    /// The calls of a label of the root clip.
    virtual void labelCallBack(const std::vector<parsedLabelCall>& calls) = 0;
    virtual void labelCallBacknestedMC(const std::vector<parsedLabelCall>& calls, const stage::ClipPtr& clip) = 0;
    virtual void pause(bool paused) = 0;
    virtual void destroy() = 0;

protected:
    ~loaderSwfCallback() = default;
};

}  // namespace app::appcodePackage::swfLoader
