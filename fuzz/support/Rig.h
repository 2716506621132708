// A small headless device on the built content, with an empty data folder, made anew for each input. Its HTTP client
// answers from a table, since a round trip to a server would take longer than all the rest.
#pragma once

#include "host/headless/HeadlessHost.h"
#include "support/Target.h"
#include "support/TemporaryFolder.h"

#include <map>

namespace app {
class Application;
}

namespace fuzz {

using namespace std::chrono_literals;

/// A file of the build folder, such as "assets/alerts.xml".
std::string builtFile(const std::string& path);

class Rig {
public:
    static constexpr int width = 160;
    static constexpr int height = 240;

    Rig();
    ~Rig();

    /// Answers every address whose path ends so. The longest such ending holds; without one a request fails.
    void serve(const std::string& pathEnd, const std::string& body) { answers[pathEnd] = body; }
    void putStored(const std::string& path, std::string_view bytes) const;
    void putStore(const std::string& name, std::string_view bytes) const;

    /// Launches the whole app, and requires that it reaches its menu. `config` is JSON text.
    void launchToMenu(const char* config = "{}");
    /// Taps those that are there, and paints what comes of each.
    void tapInTurn(std::initializer_list<const char*> names);

    [[nodiscard]] host::HeadlessHost* operator->() const { return device.get(); }

    const support::TemporaryFolder folder;

private:
    std::map<std::string, std::string> answers;
    std::unique_ptr<host::HeadlessHost> device;
    std::unique_ptr<app::Application> application;
};

}  // namespace fuzz
