// An option button with a "selected" frame: one of a group, or a toggle by itself.
#pragma once

#include "app/gbutton.h"

namespace app {

class g_radioBut final : public gbutton {
public:
    explicit g_radioBut(stage::ClipPtr clip, bool toggle = false);

    /// Tells this button which of its group was chosen.
    void setSelectedOption(const g_radioBut& other);
    /// Selects it without sound or callback.
    void setBookButtonSelected();

    void clickEvent(stage::Event* event) override;
    /// Leaves the press armed, so a finger that comes back still completes it.
    void rollup() override;

    bool b_isSelected = false;

private:
    void statesAvailable() override;
    void showSelection();

    bool isSelectedAvailable = false;
    bool b_toggle;
};

}  // namespace app
