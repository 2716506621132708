// The place of the icon extension, which offers no calls.
#pragma once

namespace app::velmoran::icons {

class icons {};

}  // namespace app::velmoran::icons
