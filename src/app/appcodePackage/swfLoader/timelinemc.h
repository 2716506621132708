// Base of the controllers of interface movies: screens whose frame labels tell their controller that an animation has
// reached a point. A controller names itself as the owner and offers what its movie may call:
//
//     homeButton::homeButton() : timelinemc(this)
//     {
//         operations.offer("animationCompleted", this, &homeButton::animationCompleted);
//     }
#pragma once

#include "app/appcodePackage/swfLoader/callBackTimeline.h"
#include "app/appcodePackage/swfLoader/labelOperations.h"
#include "app/appcodePackage/swfLoader/loaderSwfCallback.h"

#include <memory>

namespace app::appcodePackage::swfLoader {

class timelinemc : public loaderSwfCallback {
public:
    explicit timelinemc(callBackTimeline* owner);
    virtual ~timelinemc();
    timelinemc(const timelinemc&) = delete;
    timelinemc& operator=(const timelinemc&) = delete;

    /// A movie that cannot be loaded is logged, and `swfLoaded` never comes.
    void loadSwf(const std::string& path);
    void contentLoaded(swfLayer& loader) override;
    void unloadContent() override;
    void labelCallBack(const std::vector<parsedLabelCall>& calls) override;
    void labelCallBacknestedMC(const std::vector<parsedLabelCall>& calls, const stage::ClipPtr& clip) override;

    stage::ClipPtr addNestedMovieClip(const std::string& name);

    /// Without a label the clip goes on, or stops, where it is. Without a name they mean the root clip.
    void playMC(const optionalText& label = {}, const optionalText& nestedName = {});
    void stopMC(const optionalText& label = {}, const optionalText& nestedName = {});

    /// Makes the calls of the labels newly reached; with `force`, also while monitoring is off.
    void checkLabel(bool force = false);
    void monitorLayer(bool on = true);
    void pause(bool paused) override;
    void stopAll();
    void destroy() override;

    /// The movie's root clip; null until it has loaded, and after `destroy`.
    stage::ClipPtr thismc;

protected:
    [[nodiscard]] bool isDestroyed() const { return b_destroyed; }
    /// The movie has loaded, and is not destroyed yet.
    [[nodiscard]] bool hasMovie() const { return thismc != nullptr; }

    /// What "custom:" calls reach. The public operations above and those of the owner's interface are in it already.
    labelOperations operations;

private:
    void callOwner(const std::string& name, const std::vector<labelArgument>& arguments);

    const std::unique_ptr<swfLayer> theswfLayer;
    callBackTimeline* thecallBackTimeline;
    bool b_destroyed = false;
};

}  // namespace app::appcodePackage::swfLoader
