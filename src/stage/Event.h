// Events that travel from a display object up through its parents to the stage.
#pragma once

#include "stage/Matrix.h"

#include <memory>
#include <string>
#include <string_view>

namespace stage {

class DisplayObject;

/// The runtime's own event types. A finger going down gives enter, touchBegin, press; moving gives leave and enter
/// where its target changes, then move; lifting gives release, click (if it went down on the same target), leave.
namespace events {
inline constexpr std::string_view enter = "enter";
inline constexpr std::string_view touchBegin = "touchBegin";
inline constexpr std::string_view press = "press";
inline constexpr std::string_view move = "move";
inline constexpr std::string_view release = "release";
inline constexpr std::string_view click = "click";
inline constexpr std::string_view leave = "leave";
inline constexpr std::string_view focusIn = "focusIn";
inline constexpr std::string_view focusOut = "focusOut";
inline constexpr std::string_view link = "link";
}  // namespace events

class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type(type)
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }
    virtual ~Event() = default;

    /// A new event of the same type and settings, ready to be dispatched.
    [[nodiscard]] virtual std::unique_ptr<Event> clone() const;

    /// The other listeners of the current object are still called; those of its parents are not.
    void stopPropagation() { stopped = true; }
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }
    void preventDefault() { defaultPrevented = cancelable; }
    [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented; }

    std::string type;
    bool bubbles;
    bool cancelable;
    std::shared_ptr<DisplayObject> target;  // where it was dispatched
    Point position;                         // of the pointer, in stage coordinates
    std::string text;                       // the address of a link

private:
    friend class DisplayObject;
    bool stopped = false;
    bool stoppedAtOnce = false;
    bool defaultPrevented = false;
};

}  // namespace stage
