// The keys and text boxes of the gate clip, which the menu's gate and the partner dialog's gate both use. There is one
// try: the last digit decides.
#pragma once

#include "stage/MovieClip.h"

#include <functional>
#include <string>

namespace app::babygatePackage {

class gateKeypad {
public:
    enum class answer { closed, wrong, right };

    explicit gateKeypad(stage::ClipPtr gateClip);

    /// Shows the clip with a new challenge, and takes keys from events of that type until there is an answer.
    void ask(std::string_view eventType, std::function<void(answer)> onAnswer);
    void stopListening() { keyListener.cancel(); }

private:
    void keyPressed(const std::string& name);
    void showEntry() const;
    void finish(answer given);

    stage::ClipPtr theGate;
    std::string code;
    std::string entry;
    std::function<void(answer)> answerCallback;
    platform::Handle keyListener;
};

}  // namespace app::babygatePackage
