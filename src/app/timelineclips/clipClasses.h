// The clips of the root movie's library that carry a class of their own.
#pragma once

namespace app::timelineclips {

/// Makes them known to the current stage, by the names that the movie gives them.
void registerClipClasses();

}  // namespace app::timelineclips
