// The box of the settings pop-up in which a parent types the child's name.
#pragma once

#include "stage/MovieClip.h"
#include "stage/TextField.h"

namespace app::user {

class userDetails {
public:
    explicit userDetails(const stage::MovieClip& holder);

    void addEvents(bool on);
    /// On focus: empties a box that shows the default name, or a text too long to be a name.
    void clearTextBox();
    /// Stores what was typed, with a capital, unless it is blank.
    void setName();
    void destroy() { addEvents(false); }

private:
    std::shared_ptr<stage::TextField> txtBoxName;
    platform::Handle focusIn;
    platform::Handle focusOut;
};

}  // namespace app::user
