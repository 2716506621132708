// What a grown-up reads off the parental gate.
#pragma once

#include "stage/MovieClip.h"

#include <string>

namespace host {

inline constexpr std::string_view gateName = "thebabygate";

/// The digits that the gate's English words stand for.
std::string digitsAskedFor(const stage::MovieClip& gate);

}  // namespace host
