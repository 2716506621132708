// What the native extensions need of a host.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

struct NativeAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // one or two
};

class NativeUi {
public:
    virtual ~NativeUi() = default;

    /// Replaces any alert on show. When a button is pressed the host takes the alert away and calls `answer` with the
    /// button's number, from 0.
    virtual void showAlert(NativeAlert alert, std::function<void(int button)> answer) = 0;
    /// Without an answer.
    virtual void hideAlert() = 0;

    virtual void setSpinnerShown(bool shown) = 0;
    [[nodiscard]] virtual bool isPinned() const = 0;
};

}  // namespace host
