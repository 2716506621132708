#include "stage/Stage.h"

#include "platform/Text.h"
#include "stage/HitTest.h"
#include "stage/Playback.h"
#include "stage/Pointer.h"
#include "stage/ReadAhead.h"
#include "stage/TextField.h"

#include <cassert>
#include <cctype>
#include <utility>

namespace stage {

namespace {

Stage* currentStage = nullptr;

bool isShown(const DisplayObject& object)
{
    return object.visible() && (object.parent() ? isShown(*object.parent()) : object.onStage());
}

}  // namespace

Stage& current()
{
    assert(currentStage);
    return *currentStage;
}

Stage::Stage(int width, int height, Graphics& graphics)
    : pixelWidth(width)
    , pixelHeight(height)
    , painter(graphics)
    , thePlayback(std::make_unique<Playback>(*this))
    , thePointer(std::make_unique<Pointer>(*this))
    , theReadAhead(std::make_unique<ReadAhead>())
{
    assert(!currentStage);
    currentStage = this;
}

Stage::~Stage()
{
    removeAllChildren();
    currentStage = nullptr;
}

double Stage::frameRate() const
{
    return thePlayback->frameRate();
}

void Stage::setFrameRate(double framesPerSecond)
{
    thePlayback->setFrameRate(framesPerSecond);
}

void Stage::setSuspended(bool suspended)
{
    if (suspended)
        thePointer->cancel();
    thePlayback->setSuspended(suspended);
}

platform::Handle Stage::onNextFrame(std::function<void()> action)
{
    return enterFrame.connectWithTicket([action = std::move(action)](platform::Ticket& ticket) {
        ticket.cancel();
        action();
    });
}

void Stage::registerClipClass(const std::string& className, std::function<ClipPtr()> make)
{
    clipClasses[className] = std::move(make);
}

ClipPtr Stage::makeClip(const std::string& className) const
{
    const auto found = clipClasses.find(className);
    return found == clipClasses.end() ? std::make_shared<MovieClip>() : found->second();
}

DisplayObjectPtr Stage::targetAt(Point point)
{
    DisplayObject* target = findTarget(*this, point);
    return (target ? target : this)->shared_from_this();
}

void Stage::startDrag(const DisplayObjectPtr& object, const Rect& limits)
{
    thePointer->startDrag(object, limits);
}

void Stage::stopDrag()
{
    thePointer->stopDrag();
}

void Stage::setFocus(const DisplayObjectPtr& object)
{
    const auto previous = std::exchange(focused, object).lock();
    if (previous == object)
        return;
    if (Event event(events::focusOut, true); previous)
        previous->dispatch(event);
    if (Event event(events::focusIn, true); object && focus() == object)
        object->dispatch(event);
}

std::shared_ptr<TextField> Stage::editedField() const
{
    auto field = std::dynamic_pointer_cast<TextField>(focus());
    return field && field->isEditable() && isShown(*field) ? field : nullptr;
}

void Stage::typeText(std::string_view text)
{
    const auto field = editedField();
    if (!field)
        return;
    std::string typed(text);
    std::erase_if(typed, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
    field->setText(field->text() + typed);
    paintWanted.notify();
}

void Stage::eraseCharacter()
{
    const auto field = editedField();
    const std::string text = field ? field->text() : "";
    if (text.empty())
        return;
    field->setText(std::string(platform::firstCharacters(text, platform::characterCount(text) - 1)));
    paintWanted.notify();
}

}  // namespace stage
