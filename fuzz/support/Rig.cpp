#include "support/Rig.h"

#include "app/Application.h"
#include "app/globalSettings.h"
#include "app/resizeForAndroid.h"
#include "app/restoredAtLaunch.h"
#include "app/timelineclips/clipClasses.h"
#include "platform/Http.h"
#include "platform/Json.h"

namespace fuzz {

namespace {

class TableHttp final : public platform::Http {
public:
    explicit TableHttp(const std::map<std::string, std::string>& answers)
        : answers(answers)
    {
    }

    platform::Handle stream(const platform::HttpRequest& request, platform::HttpListener listener) override
    {
        const std::string* body = answerTo(request.url.substr(0, request.url.rfind('?')));
        const auto ticket = std::make_shared<platform::Ticket>();
        const auto answer = [body, ticket, listener] {
            if (ticket->active() && body && listener.onProgress)
                listener.onProgress({*body, body->size(), body->size()});
            if (!ticket->active())
                return;
            ticket->finish();
            listener.onEnd(body ? std::nullopt : std::optional(platform::Failure{"not found"}));
        };
        platform::after({}, answer).detach();
        return platform::Handle(ticket);
    }

    platform::Handle probe(const std::string& /*url*/, std::function<void(bool)> done) override
    {
        return platform::after({}, [done] { done(true); });
    }

private:
    [[nodiscard]] const std::string* answerTo(const std::string& path) const
    {
        for (std::size_t start = 0; start <= path.size(); ++start) {
            if (const auto found = answers.find(path.substr(start)); found != answers.end())
                return &found->second;
        }
        return nullptr;
    }

    const std::map<std::string, std::string>& answers;
};

}  // namespace

std::string builtFile(const std::string& path)
{
    return support::readFile(BUILD_FOLDER "/" + path).value();
}

Rig::Rig()
{
    host::HeadlessSetup setup{width, height, BUILD_FOLDER "/assets", folder.path};
    setup.wrapHttp = [this](platform::Http& /*real*/) { return std::make_unique<TableHttp>(answers); };
    device = std::make_unique<host::HeadlessHost>(setup);
    app::timelineclips::registerClipClasses();
    app::resizeForAndroid::readStageSize();
    app::resizeForAndroid::isAndroidDevice();
    app::globalSettings::Language = "us";
}

Rig::~Rig()
{
    application.reset();
    app::restoredAtLaunch::restoreAll();
}

void Rig::putStored(const std::string& path, std::string_view bytes) const
{
    support::writeFile(folder.path / "storage" / path, bytes);
}

void Rig::putStore(const std::string& name, std::string_view bytes) const
{
    support::writeFile(folder.path / "stores" / (name + ".json"), bytes);
}

void Rig::launchToMenu(const char* config)
{
    auto started = app::Application::start(platform::Json::parse(config));
    require(static_cast<bool>(started), "the app starts");
    application = std::move(*started);
    device->launch({});

    const auto isAtMenu = [this] { return application->state().at("position") == "mommyMenu1"; };
    for (auto waited = 0s; !isAtMenu(); waited += 1s) {
        require(waited < 60s, "the app reaches its menu");
        device->pressAlertButton(0);
        device->run(1s);
    }
    device->run(1s);
}

void Rig::tapInTurn(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        device->tap(name);
        device->run(700ms);
        device->pressAlertButton(0);
        device->paint();
    }
}

}  // namespace fuzz
