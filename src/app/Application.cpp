#include "app/Application.h"

#include "app/appcode/sceneManager.h"
#include "app/main.h"
#include "app/restoredAtLaunch.h"
#include "app/settingsByName.h"
#include "app/timelineclips/clipClasses.h"
#include "platform/EventLoop.h"
#include "platform/Json.h"
#include "stage/Loader.h"
#include "stage/Stage.h"

namespace app {

namespace {

constexpr const char* rootMovie = "assets/main";

template <typename T>
platform::Json valueOrNull(const std::optional<T>& value)
{
    return value ? platform::Json(*value) : platform::Json();
}

class RunningApplication final : public Application {
public:
    explicit RunningApplication(const stage::Movie& movie)
    {
        timelineclips::registerClipClasses();
        stage::current().setFrameRate(movie.frameRate);
        stage::current().addChild(root);
        platform::loop().dispatch([&] { root->attach(movie); });
    }

    ~RunningApplication() override
    {
        // As an event, so that the controllers are freed at its end and none of their timers comes after the root.
        platform::loop().dispatch([this] {
            stage::current().removeAllChildren();
            root.reset();
            restoredAtLaunch::restoreAll();
        });
    }

    [[nodiscard]] platform::Json state() const override
    {
        const appcode::sceneManager* scenes = root->currentSceneManager();
        const bool inMode = scenes && scenes->isRunning();
        return {
            {"position", valueOrNull(root->currentLabel())},
            {"entry", inMode ? valueOrNull(scenes->getCurrentSeqName()) : platform::Json()},
            {"index", inMode ? platform::Json(scenes->currentIndex()) : platform::Json()},
            {"settings", publicSettings()},
        };
    }

private:
    std::shared_ptr<main> root = std::make_shared<main>();
};

}  // namespace

platform::Result<std::unique_ptr<Application>> Application::start(const nlohmann::json& config)
{
    restoredAtLaunch::restoreAll();
    if (const auto applied = applySettings(config); !applied)
        return platform::Failure{applied.error()};
    const auto movie = stage::readMovie(rootMovie, stage::Source::package);
    if (!movie)
        return platform::Failure{movie.error()};
    return std::unique_ptr<Application>(std::make_unique<RunningApplication>(*movie));
}

}  // namespace app
