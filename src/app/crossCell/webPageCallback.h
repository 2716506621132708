// The role of a screen that opens a page in the full-screen web viewer.
#pragma once

#include "platform/Watched.h"

namespace app::crossCell {

class webPageCallback : public virtual platform::Watchable {
public:
    virtual ~webPageCallback() = default;

    /// Called with false when the page shows.
    virtual void setVisible(bool show) = 0;
    /// The viewer has closed, perhaps without ever showing the page.
    virtual void linkDone() = 0;
};

}  // namespace app::crossCell
