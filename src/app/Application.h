// The app as its hosts see it: made once the device and the stage exist, and dropped before they go.
#pragma once

#include "platform/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace app {

class Application {
public:
    /// Sets every static of the app to its build default, applies `config`, and puts the root movie on the stage.
    /// `config` is a JSON object of settings, less the host's own "caFile". Fails, with one line that names the key or
    /// the file, for an unknown key, a wrong type, or a root movie that cannot be read.
    static platform::Result<std::unique_ptr<Application>> start(const nlohmann::json& config);

    /// Lets go of everything that the app holds, its statics included. Nothing is saved.
    virtual ~Application() = default;

    /// For tools and tests: "position", "entry", "index" and "settings" (the registry, less its secrets).
    [[nodiscard]] virtual nlohmann::json state() const = 0;
};

}  // namespace app
