// The alert and the spinner, inside the window and above everything else in it.
#pragma once

#include "host/device/NativeUi.h"
#include "platform/Handle.h"

namespace host {

class AlertPanel;
class Spinner;
class StageWindow;

class WindowUi final : public NativeUi {
public:
    explicit WindowUi(StageWindow& window);
    ~WindowUi() override;

    void showAlert(NativeAlert alert, std::function<void(int button)> answer) override;
    void hideAlert() override;
    void setSpinnerShown(bool shown) override;
    [[nodiscard]] bool isPinned() const override;

private:
    void refit();

    StageWindow& window;
    AlertPanel* panel = nullptr;  // the window's child
    std::unique_ptr<Spinner> spinner;
    platform::Handle refitListener;
};

}  // namespace host
