// A grown-up who is handed the device in whatever state it is in, and has to get a mode going from the menu.
#pragma once

#include "host/headless/drive/Run.h"

namespace soak {

/// Finds the way to the menu, taps that mode's button (counted from 1), and returns whether the mode then plays with
/// nothing left over it. Only the screen and the back key are used. Ending the app is no way out: it is launched again
/// only when it has ended by itself.
[[nodiscard]] bool rescue(host::Run& run, int mode);

}  // namespace soak
