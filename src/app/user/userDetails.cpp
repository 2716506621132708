#include "app/user/userDetails.h"

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "platform/Text.h"
#include "stage/Stage.h"

namespace app::user {

namespace {

constexpr std::size_t longestKeptName = 12;  // characters

}  // namespace

userDetails::userDetails(const stage::MovieClip& holder)
    : txtBoxName(holder.textField("txtBox"))
{
    if (globalSettings::UserName.empty() || globalSettings::UserName == " ")
        globalSettings::UserName = globalSettings::UserNameOrginal;
    if (!txtBoxName)
        txtBoxName = std::make_shared<stage::TextField>();
    txtBoxName->setText(globalSettings::UserName);
    addEvents(true);
}

void userDetails::addEvents(bool on)
{
    if (on) {
        focusIn = txtBoxName->listen(stage::events::focusIn, this, &userDetails::clearTextBox);
        focusOut = txtBoxName->listen(stage::events::focusOut, this, &userDetails::setName);
        return;
    }
    focusIn.cancel();
    focusOut.cancel();
    // The back key closes the pop-up without a press elsewhere, and typing must not go on out of sight.
    if (stage::current().focus() == txtBoxName)
        stage::current().setFocus(nullptr);
}

// The default name stands in the box as a hint, not as the start of a name: a parent who taps it and types "Mia"
// means "Mia".
void userDetails::clearTextBox()
{
    const std::string text = txtBoxName->text();
    if (text == globalSettings::UserNameOrginal || platform::characterCount(text) > longestKeptName)
        txtBoxName->setText("");
}

void userDetails::setName()
{
    mainBase::startTimeoutFromMenus(true);
    const std::string name = platform::withCapital(txtBoxName->text());
    if (platform::trimmed(name).empty()) {
        // A box that was emptied of the default and left so shows the default again, which is still the name.
        if (globalSettings::UserName == globalSettings::UserNameOrginal)
            txtBoxName->setText(globalSettings::UserName);
        return;
    }
    if (name == globalSettings::UserName)
        return;
    globalSettings::UserName = name;
    mainBase::saveData();
}

}  // namespace app::user
