// The role of a screen that registers with the alert manager to hear which button ended an alert.
#pragma once

#include "platform/Watched.h"

namespace app::crossCell {

class alertCallback : public virtual platform::Watchable {
public:
    virtual ~alertCallback() = default;
    virtual void OkAlert(bool ok) = 0;
    virtual void cancelAlert() = 0;
};

}  // namespace app::crossCell
