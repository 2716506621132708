// The fixture for single widgets on small movies, and the pieces that those movies are written with.
#pragma once

#include "app/restoredAtLaunch.h"
#include "platform/Owned.h"
#include "support/HostTest.h"

namespace menu {

using namespace std::chrono_literals;
using platform::Json;

class WidgetTest : public support::HostTest {
protected:
    WidgetTest() { host(); }
    ~WidgetTest() override { app::restoredAtLaunch::restoreAll(); }

    static Json rect(double width, double height) { return {{"type", "rect"}, {"box", {0, 0, width, height}}}; }

    static Json place(const std::string& symbol, const std::string& name = "", double x = 0, double y = 0)
    {
        return {{"symbol", symbol}, {"name", name}, {"keys", {{{"frame", 1}, {"x", x}, {"y", y}}}}};
    }

    /// One frame for each label; an empty one leaves its frame without.
    static Json clip(const std::vector<Json>& children, const std::vector<std::string>& labels = {""})
    {
        Json symbol{{"type", "clip"}, {"frames", labels.size()}, {"layers", Json::array()}};
        for (const auto& child : children)
            symbol["layers"].push_back(Json::array({child}));
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (!labels[index].empty())
                symbol["labels"].push_back({{"frame", index + 1}, {"name", labels[index]}});
        }
        return symbol;
    }

    /// The symbol "root" is what it shows.
    static std::string movie(const Json& symbols)
    {
        return Json{{"format", 1}, {"root", "root"}, {"symbols", symbols}}.dump();
    }
};

}  // namespace menu
