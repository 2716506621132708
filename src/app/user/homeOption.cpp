#include "app/user/homeOption.h"

#include "app/globalSettings.h"

namespace app::user {

homeOption::homeOption(stage::ClipPtr clip)
    : optionToggle(std::move(clip), forcedRestart::atTap)
{
    initme();
    enableEvent(true);
}

void homeOption::initme()
{
    showState(globalSettings::b_showHomeButton);
}

void homeOption::writeSetting()
{
    globalSettings::b_showHomeButton = isON;
}

}  // namespace app::user
