// A button of the information panel that can be taken off it: while hidden it is not armed.
#pragma once

#include "app/gbutton.h"

namespace app::ipadinfop {

class tabgButton {
public:
    explicit tabgButton(const stage::ClipPtr& clip, bool withSound = false);

    /// The controller receives `gbut`.
    template <typename Owner>
    void setController(Owner* owner, void (Owner::*method)(gbutton&, stage::Event*) = &Owner::buttonCallBack)
    {
        gbut.setController(owner, method);
    }

    void setText(std::string text) { gbut.setText(std::move(text)); }
    void addTheEvents(bool on = true) { gbut.addTheEvents(on && isEnabled); }
    void setVisible(bool show);
    void destroy() { gbut.destroy(); }

    gbutton gbut;
    unsigned id = 0;  // the tab that it opens
    bool isEnabled = true;
};

}  // namespace app::ipadinfop
