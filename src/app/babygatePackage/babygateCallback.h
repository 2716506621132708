// The role of whoever opens the parental gate.
#pragma once

#include "platform/Watched.h"

namespace app::babygatePackage {

class babygateCallback : public virtual platform::Watchable {
public:
    static constexpr int REFUSED = 0;  // wrong digits, or closed
    static constexpr int PASSED = 1;

    virtual ~babygateCallback() = default;

    /// The gate is still on screen: the receiver destroys it.
    virtual void onGateClose(int result) = 0;
};

}  // namespace app::babygatePackage
