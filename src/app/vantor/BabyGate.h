// The partner dialog's own parental gate, on the gate clip of the menu movie. It opens as it is made.
#pragma once

#include "app/babygatePackage/gateKeypad.h"
#include "platform/Time.h"

namespace app::vantor {

class BabyGate {
public:
    using answer = babygatePackage::gateKeypad::answer;

    BabyGate(const stage::MovieClip& menuMovie, std::function<void(answer)> onEnd);

private:
    void close(answer result);

    stage::ClipPtr theGate;
    babygatePackage::gateKeypad theKeypad;
    std::function<void(answer)> endCallback;
    platform::Timer closingTimer;
};

}  // namespace app::vantor
