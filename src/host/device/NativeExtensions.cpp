#include "host/device/NativeExtensions.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

struct Call {
    NativeUi& ui;
    const std::vector<std::string>& arguments;
    std::function<void(platform::ExtensionStatus)> reply;
};

struct Function {
    std::string_view extension;
    std::string_view name;
    std::size_t fewestArguments;
    void (*run)(const Call&);
};

void isPinned(const Call& call)
{
    call.reply({"CHECK_PINNED", call.ui.isPinned() ? "true" : "false"});
}

void showAlert(const Call& call)
{
    const auto& texts = call.arguments;
    call.ui.showAlert({texts[0], texts[1], {texts.begin() + 2, texts.end()}}, [reply = call.reply](int button) {
        reply({"CLICK", std::to_string(button)});
    });
}

constexpr std::array<Function, 5> functions{{
    {"velmoran.pinning", "isPinned", 0, isPinned},
    {"velmoran.AirAlert", "AirAlertShowAlert", 3, showAlert},
    {"velmoran.AirAlert", "AirAlertHideAlert", 0, [](const Call& call) { call.ui.hideAlert(); }},
    {"velmoran.progressindicator", "showActivityIndicator", 0, [](const Call& call) { call.ui.setSpinnerShown(true); }},
    {"velmoran.progressindicator", "hideActivityIndicator", 0,
     [](const Call& call) { call.ui.setSpinnerShown(false); }},
}};

class Context final : public platform::ExtensionContext, public std::enable_shared_from_this<Context> {
public:
    Context(std::string id, NativeUi& ui)
        : id(std::move(id))
        , ui(ui)
    {
    }

    void call(const std::string& name, const std::vector<std::string>& arguments) override
    {
        const auto* function = std::find_if(functions.begin(), functions.end(), [&](const Function& candidate) {
            return candidate.extension == id && candidate.name == name && arguments.size() >= candidate.fewestArguments;
        });
        if (function == functions.end()) {
            platform::logError("the extension " + id + " has no function " + name + " for those arguments");
            return;
        }
        const auto reply = [watched = weak_from_this()](const platform::ExtensionStatus& answer) {
            platform::after({}, [watched, answer] {
                if (const auto context = watched.lock())
                    context->status.notify(answer);
            }).detach();
        };
        function->run({ui, arguments, reply});
    }

private:
    const std::string id;
    NativeUi& ui;
};

}  // namespace

NativeExtensions::NativeExtensions(NativeUi& ui)
    : ui(ui)
{
}

std::shared_ptr<platform::ExtensionContext> NativeExtensions::createContext(const std::string& id)
{
    const bool known = std::any_of(functions.begin(), functions.end(),
                                   [&](const Function& function) { return function.extension == id; });
    return known ? std::make_shared<Context>(id, ui) : nullptr;
}

}  // namespace host
