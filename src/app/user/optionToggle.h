// What the toggles of the settings pop-up share. Unlike a button, a toggle flips on any release over it, also when the
// press began elsewhere.
#pragma once

#include "stage/MovieClip.h"

#include <string>
#include <vector>

namespace app::user {

class optionToggle {
public:
    virtual ~optionToggle() = default;
    optionToggle(const optionToggle&) = delete;
    optionToggle& operator=(const optionToggle&) = delete;

    /// Shows the state of the setting.
    virtual void initme() = 0;
    void enableEvent(bool on);
    void clickEvent();
    void rollover() const;
    void destroy() { enableEvent(false); }

protected:
    /// Which half of a tap restarts the menu's idle timer even after it has expired.
    enum class forcedRestart { atPress, atTap };

    optionToggle(stage::ClipPtr clip, forcedRestart restart);

    void showState(bool on);

    [[nodiscard]] virtual bool isAvailable() const { return true; }
    /// Writes `isON` into the registry; the record is saved after it.
    virtual void writeSetting() = 0;
    virtual void settingSaved() {}

    const stage::ClipPtr thismc;
    bool isON = false;
    std::string theSound = "button";  // the effect of a press

private:
    forcedRestart restart;
    std::vector<platform::Handle> handlers;
};

}  // namespace app::user
