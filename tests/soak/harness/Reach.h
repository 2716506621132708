// Where the random input has been: a soak proves nothing about a place that it never got to.
#pragma once

#include "host/headless/drive/Run.h"

#include <map>

namespace soak {

class Reach {
public:
    /// The modes' positions and entries, and the screens, start at no visits, so that what was missed shows.
    Reach();

    /// Counts what is on the screen now.
    void look(const host::Run& run);
    /// Counts an address that was loaded or opened, by its path or else by its scheme.
    void addAddress(const std::string& group, const std::string& url);

    /// How often each thing was seen, in groups: "positions", "entries", "screens", "alerts", "controls", "pages",
    /// "links" and "events".
    std::map<std::string, std::map<std::string, int>> counts;
};

}  // namespace soak
