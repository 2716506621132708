#include "app/crossCell/alertManager.h"

#include "app/globalSettings.h"
#include "app/velmoran/AirAlert/AirAlert.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "stage/Loader.h"

#include <array>
#include <map>
#include <utility>

namespace app::crossCell {

namespace {

using velmoran::AirAlert::AirAlert;

constexpr platform::Milliseconds CUT_OFF{2000};

constexpr std::array DIGIT_WORDS{&alertManager::number0, &alertManager::number1, &alertManager::number2,
                                 &alertManager::number3, &alertManager::number4, &alertManager::number5,
                                 &alertManager::number6, &alertManager::number7, &alertManager::number8,
                                 &alertManager::number9};

std::string appsPage(const std::string& language)
{
    static const std::map<std::string, std::string> lsturls{
        {"us", "en_US"}, {"qe", "en_GB"}, {"epo", "pt_PT"},  {"bpo", "pt_BR"}, {"fr", "fr_FR"}, {"de", "de_DE"},
        {"it", "it_IT"}, {"cs", "es_ES"}, {"laam", "es_US"}, {"ja", "ja_jp"},  {"zh", "zh_cn"}, {"nl", "nl_NL"},
    };
    const auto& locale = lsturls.at(lsturls.contains(language) ? language : "us");
    return globalSettings::siteURL + '/' + locale + "/GamesandActivities/AppsPage/index.html";
}

}  // namespace

alertManager::alertManager()
    : b_loading(true)
    , adURL(appsPage("us"))
{
    cutOff = platform::after(CUT_OFF, [this] { stopLoading(); });
    urlLoader = platform::readInBackground(stage::locate("assets/alerts.xml", stage::Source::storageFirst),
                                           std::bind_front(&alertManager::textsArrived, this));
}

void alertManager::destroy(bool b_abandonLoad)
{
    b_isAlertOn = false;
    thestageWebViewObj = nullptr;
    if (b_abandonLoad)
        stopLoading();
}

void alertManager::stopLoading()
{
    urlLoader.cancel();
    XMLText = {};
    endLoading();
}

void alertManager::endLoading()
{
    if (std::exchange(b_loading, false))
        textsIn.notify();
}

void alertManager::textsArrived(const platform::Result<std::string>& text)
{
    b_loading = false;
    const auto root = text ? platform::XmlElement::parse(*text) : platform::Failure{text.error()};
    if (root) {
        XMLText = *root;
        applyTexts();
    } else {
        platform::logError("alert texts: " + root.error());
    }
    textsIn.notify();
}

std::string alertManager::getAlertMessage(const std::string& idMessage, const std::string& slanguage) const
{
    const auto& language = slanguage.empty() ? globalSettings::Language : slanguage;
    for (const auto& strings : XMLText.children("strings")) {
        if (const auto string = strings.child("string", "lang", language);
            string && strings.attribute("id") == idMessage)
            return string.text();
    }
    return {};
}

void alertManager::applyTexts()
{
    const auto replace = [this](const std::string& id, std::string& field) {
        if (auto text = getAlertMessage(id); !text.empty())
            field = std::move(text);
    };
    replace("camera", showCameraAlertMessage);
    replace("ok", showWebPageOK);
    replace("cancel", showWebPageCancel);
    replace("internetunreachabletitle", showConnectionProblemTitle);
    replace("internetunreachablemessage", showConnectionProblemMessage);
    showConnectionProblemOK = showWebPageOK;
    replace("gestures", showGesturePageMessage);
    replace("close", showGesturePageOK);
    replace("moreinfo", showGesturePageCancel);
    for (std::size_t digit = 0; digit < DIGIT_WORDS.size(); ++digit)
        replace("number" + std::to_string(digit), this->*DIGIT_WORDS.at(digit));
    replace("incompleteerror", incompleteerror);
    replace("accesserror", accesserror);
    replace("notenoughspace", notenoughspace);
    replace("internettimedout", internettimedout);
    adURL = appsPage(globalSettings::Language);
    replace("adurl", adURL);
}

const std::string& alertManager::numberWord(int digit) const
{
    return this->*DIGIT_WORDS.at(digit);
}

void alertManager::init(alertCallback* owner, bool isGesture, bool isDeleteRecording)
{
    thestageWebViewObj = owner;
    b_isGesture = isGesture;
    b_isDeleteRecording = isDeleteRecording;
}

void alertManager::showProblemConnecting(const std::string& idAlert, std::function<void()> funcCallBack)
{
    const std::map<std::string, std::string> messages{
        {"notenoughspace", notenoughspace},     {"incompleteerror", incompleteerror},
        {"accesserror", accesserror},           {"internetunreachable", showConnectionProblemTitle},
        {"internettimedout", internettimedout},
    };
    const alertButton ok{showConnectionProblemOK, funcCallBack ? std::move(funcCallBack) : tellOwner(false)};
    if (messages.contains(idAlert))
        show("", messages.at(idAlert), ok);
    else
        show(showConnectionProblemTitle, showConnectionProblemMessage, ok);
}

void alertManager::showCustomMessage(const std::string& stitle, const std::string& smessage,
                                     const std::string& okButton, std::function<void(int)> funcCallBack)
{
    const auto pressed = [funcCallBack = std::move(funcCallBack)] {
        if (funcCallBack)
            funcCallBack(0);
    };
    show(stitle, smessage, {okButton, pressed});
}

void alertManager::showAlertWhenCameraDisabled()
{
    show("", showCameraAlertMessage, {showWebPageOK, tellOwner(true)}, {showWebPageCancel, tellOwner(false)});
}

void alertManager::showGoToGestures()
{
    show("", showGesturePageMessage, {showGesturePageOK, tellOwner(false)}, {showGesturePageCancel, tellOwner(true)});
}

void alertManager::showDeleteRecording()
{
    show("", "Delete Recording?", {"OK", tellOwner(true)}, {"Cancel", tellOwner(false)});
}

void alertManager::hideAlert()
{
    b_isAlertOn = false;
    AirAlert::getInstance().hideAlert();
}

void alertManager::show(const std::string& title, const std::string& message, const alertButton& first,
                        const alertButton& second)
{
    // One at a time: a request made while an alert shows is dropped, not queued behind it.
    if (b_isAlertOn)
        return;
    b_isAlertOn = true;

    // The manager may have been replaced by the time a button is pressed.
    const auto press = [self = platform::Watched(this)](const alertButton& button) {
        return [self, action = button.action] {
            if (self)
                self->b_isAlertOn = false;
            if (action)
                action();
        };
    };
    const auto secondText = second.action ? std::optional(second.text) : std::nullopt;
    AirAlert::getInstance().showAlert(title, message, first.text, press(first), secondText, press(second));
}

std::function<void()> alertManager::tellOwner(bool b_ok)
{
    return [self = platform::Watched(this), b_ok] {
        auto* owner = self ? self->thestageWebViewObj.get() : nullptr;
        if (owner && b_ok)
            owner->OkAlert(true);
        else if (owner)
            owner->cancelAlert();
    };
}

}  // namespace app::crossCell
