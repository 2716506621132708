#include "app/babygatePackage/gateKeypad.h"

#include "app/babygatePackage/generateNumbers.h"
#include "app/mainBase.h"

#include <utility>

namespace app::babygatePackage {

namespace {

bool isKey(const std::string& name)
{
    return name.starts_with("btn");
}

}  // namespace

gateKeypad::gateKeypad(stage::ClipPtr gateClip)
    : theGate(std::move(gateClip))
{
    for (const auto& child : theGate->children()) {
        if (const auto key = std::dynamic_pointer_cast<stage::MovieClip>(child); key && isKey(key->name())) {
            key->gotoAndStop(1);
            key->setChildrenTakeInput(false);
        }
    }
}

void gateKeypad::ask(std::string_view eventType, std::function<void(answer)> onAnswer)
{
    answerCallback = std::move(onAnswer);
    code = generateNumbers(theGate->textField("numTxt")).generate();
    entry.clear();
    showEntry();
    keyListener = theGate->listen(eventType, [this](stage::Event& press) { keyPressed(press.target->name()); });
    theGate->setVisible(true);
}

void gateKeypad::keyPressed(const std::string& name)
{
    if (!isKey(name))
        return;
    mainBase::playSfx("button");
    if (name == "btnClose") {
        finish(answer::closed);
        return;
    }
    entry += name.back();
    showEntry();
    if (entry.size() == code.size())
        finish(entry == code ? answer::right : answer::wrong);
}

void gateKeypad::showEntry() const
{
    if (const auto txtEntry = theGate->textField("txtEntry"))
        txtEntry->setText(entry);
}

void gateKeypad::finish(answer given)
{
    stopListening();
    std::exchange(answerCallback, nullptr)(given);
}

}  // namespace app::babygatePackage
