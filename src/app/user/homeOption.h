// The toggle that shows or hides the home button during play.
#pragma once

#include "app/user/optionToggle.h"

namespace app::user {

class homeOption final : public optionToggle {
public:
    explicit homeOption(stage::ClipPtr clip);

    void initme() override;

private:
    void writeSetting() override;
};

}  // namespace app::user
