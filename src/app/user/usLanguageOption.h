// The toggle between the installed language pack and the packaged US-English content; hidden without such a pack.
#pragma once

#include "app/user/optionToggle.h"

namespace app::user {

class settingsMenus;

class usLanguageOption final : public optionToggle {
public:
    usLanguageOption(stage::ClipPtr clip, settingsMenus& controller);

    void initme() override;

private:
    [[nodiscard]] bool isAvailable() const override { return thismc->visible(); }
    void writeSetting() override;
    void settingSaved() override;

    settingsMenus& theCallBack;
};

}  // namespace app::user
