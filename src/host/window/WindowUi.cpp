/*
 * Keeps at most one alert and one spinner over the stage, and lays both out again whenever the
 * window is refitted.
 */
#include "host/window/WindowUi.h"

#include "host/window/AlertPanel.h"
#include "host/window/Spinner.h"
#include "host/window/StageWindow.h"

#include <utility>

namespace host {

WindowUi::WindowUi(StageWindow& window)
    : window(window)
    , refitListener(window.refitted.connect(this, &WindowUi::refit))
{
}

WindowUi::~WindowUi() = default;

void WindowUi::showAlert(NativeAlert alert, std::function<void(int)> answer)
{
    hideAlert();
    // The panel goes before the answer is delivered, so that an answer may show the next alert
    // without having it hidden again.
    panel = new AlertPanel(window, std::move(alert), [this, answer = std::move(answer)](int button) {
        hideAlert();
        window.deliver([&] { answer(button); });
    });
}

void WindowUi::hideAlert()
{
    if (!panel)
        return;
    window.setFocus();
    panel->hide();
    // This can run inside the panel's own button callback, so deletion waits for Qt's event loop.
    std::exchange(panel, nullptr)->deleteLater();
}

void WindowUi::setSpinnerShown(bool shown)
{
    if (shown != (spinner != nullptr))
        spinner = shown ? std::make_unique<Spinner>(window) : nullptr;
    refit();
}

bool WindowUi::isPinned() const
{
    return window.isFullScreen();
}

void WindowUi::refit()
{
    if (spinner)
        spinner->centerIn(window.stageArea());
    if (panel) {
        panel->setGeometry(window.rect());
        panel->raise();
    }
}

}  // namespace host
