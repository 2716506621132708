// The owner of an interface movie.
#pragma once

#include <string>

namespace app::appcodePackage::swfLoader {

class timelinemc;

class callBackTimeline {
public:
    virtual void swfLoad(const std::string& path) = 0;
    /// The owner places `thismc` and looks up its children.
    virtual void swfLoaded(timelinemc& movie) = 0;
    virtual void pause(bool paused) = 0;
    virtual void destroy() = 0;

protected:
    ~callBackTimeline() = default;
};

}  // namespace app::appcodePackage::swfLoader
