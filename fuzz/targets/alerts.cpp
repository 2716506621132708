// A pack's alert texts: read, and each alert shown and answered.
#include "app/crossCell/alertManager.h"
#include "support/Rig.h"

const fuzz::Format fuzz::inputFormat = Format::xml;

void fuzz::tryInput(const std::string& input)
{
    using app::crossCell::alertManager;
    Rig rig;
    rig.putStored("assets/alerts.xml", input);
    alertManager alerts;
    rig->run({});
    require(!alerts.b_loading, "the menu can go on");
    for (int digit = 0; digit <= 9; ++digit)
        require(!alerts.numberWord(digit).empty(), "the gate has a word for each digit");

    const auto showAndAnswer = [&](const std::function<void()>& show, int button) {
        rig->perform(show);
        require(rig->alert() && !rig->alert()->message.empty(), "an alert says something");
        require(rig->pressAlertButton(button) && !alerts.b_isAlertOn, "an alert can be answered");
    };
    for (const char* id : {"", "notenoughspace", "incompleteerror", "accesserror", "internettimedout"})
        showAndAnswer([&] { alerts.showProblemConnecting(id); }, 0);
    showAndAnswer([&] { alerts.showAlertWhenCameraDisabled(); }, 0);
    showAndAnswer([&] { alerts.showGoToGestures(); }, 1);

    if (deservesWholeApp(input)) {
        rig.launchToMenu(R"({"Language": "us"})");
        rig.tapInTurn({"mcAccept", "ovicon"});
    }
}
