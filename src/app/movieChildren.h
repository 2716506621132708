// Reaching the children of a movie, which can be a download that lacks some of them.
#pragma once

#include "platform/Log.h"
#include "stage/MovieClip.h"

namespace app {

/// Never null: a missing child is logged, and an empty clip off the stage stands in for it.
inline stage::ClipPtr requiredClip(const stage::Container& parent, const std::string& name)
{
    if (auto child = parent.clip(name))
        return child;
    platform::logError("The movie lacks the clip \"" + name + '"');
    return std::make_shared<stage::MovieClip>();
}

/// The same clip, stopped at its first frame.
inline stage::ClipPtr parked(stage::ClipPtr clip)
{
    clip->gotoAndStop(1);
    return clip;
}

/// Shows or hides an optional child.
inline void setChildVisible(const stage::Container& parent, std::string_view name, bool visible)
{
    if (const auto child = parent.child(name))
        child->setVisible(visible);
}

}  // namespace app
