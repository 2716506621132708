// The one source of alert texts, in the current language, and the one way to show a native alert.
#pragma once

#include "app/crossCell/alertCallback.h"
#include "platform/Signal.h"
#include "platform/Time.h"
#include "platform/Xml.h"

#include <functional>
#include <string>

namespace app::crossCell {

/// One alert shows at a time: a request made meanwhile is dropped, and its callback is never called. An alert can
/// outlive whoever asked for it, so a callback must own or watch what it uses.
class alertManager final : public platform::Watchable {
public:
    /// Starts reading the texts. The English defaults stay if they are late, missing or ill-formed.
    alertManager();

    /// With `b_abandonLoad`, the texts are no longer waited for either.
    void destroy(bool b_abandonLoad = false);

    /// Registers who hears of the buttons of alerts that have no callback of their own.
    void init(alertCallback* owner, bool isGesture = false, bool isDeleteRecording = false);

    /// `idAlert` is "notenoughspace", "incompleteerror", "accesserror", "internetunreachable" or "internettimedout";
    /// anything else gives the general connection alert. Without a callback the button calls the owner's `cancelAlert`.
    void showProblemConnecting(const std::string& idAlert = {}, std::function<void()> funcCallBack = {});
    /// The callback gets the number of the button, which is 0.
    void showCustomMessage(const std::string& stitle, const std::string& smessage, const std::string& okButton,
                           std::function<void(int)> funcCallBack);
    void showAlertWhenCameraDisabled();
    void showGoToGestures();
    void showDeleteRecording();

    /// Closes the alert without any callback.
    void hideAlert();

    /// Where a platform with an activity indicator would switch it.
    void showProgress(bool /*b_show*/) {}

    /// Empty when the file has no such text, and once the time for reading it is over.
    [[nodiscard]] std::string getAlertMessage(const std::string& idMessage, const std::string& slanguage = {}) const;

    /// `number0` to `number9`, by digit.
    [[nodiscard]] const std::string& numberWord(int digit) const;

    bool b_isAlertOn = false;
    bool b_loading = false;
    /// The texts are in, or are no longer waited for: `b_loading` has just gone false.
    platform::Signal<> textsIn;
    std::string adURL;  // the maker's apps page

    std::string number0 = "ZERO";
    std::string number1 = "ONE";
    std::string number2 = "TWO";
    std::string number3 = "THREE";
    std::string number4 = "FOUR";
    std::string number5 = "FIVE";
    std::string number6 = "SIX";
    std::string number7 = "SEVEN";
    std::string number8 = "EIGHT";
    std::string number9 = "NINE";

private:
    struct alertButton {
        std::string text;
        std::function<void()> action;
    };

    void textsArrived(const platform::Result<std::string>& text);
    void applyTexts();
    void stopLoading();
    void endLoading();

    void show(const std::string& title, const std::string& message, const alertButton& first,
              const alertButton& second = {});
    [[nodiscard]] std::function<void()> tellOwner(bool b_ok);

    platform::XmlElement XMLText;
    platform::Handle urlLoader;
    platform::Timer cutOff;

    platform::Watched<alertCallback> thestageWebViewObj;
    bool b_isGesture = false;
    bool b_isDeleteRecording = false;

    std::string showConnectionProblemTitle = "Internet Unreachable";
    std::string showConnectionProblemMessage = "An internet connection is required to view this content.";
    std::string showConnectionProblemOK = "OK";
    std::string showWebPageOK = "OK";
    std::string showWebPageCancel = "Cancel";
    std::string notenoughspace = "Not Enough Storage for updates.";
    std::string incompleteerror = "Download incomplete";
    std::string accesserror = "Error accessing updates";
    std::string internettimedout = "Internet timed out";
    std::string showCameraAlertMessage =
        "The camera has been disabled for this app. Tap OK to go to Settings to enable it.";
    std::string showGesturePageMessage = "To prevent your child from \naccidently exiting this app while \n"
                                         "swiping, go to Settings and turn OFF \n\"Multitasking Gestures\"";
    std::string showGesturePageOK = "Close";
    std::string showGesturePageCancel = "More Info";
};

}  // namespace app::crossCell
