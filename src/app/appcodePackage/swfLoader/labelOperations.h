// The operations that a movie's labels may call, by name. A movie can be a download, so nothing is reachable unless it
// was entered here, and a call whose arguments do not fit is logged and skipped.
#pragma once

#include "app/appcodePackage/swfLoader/parsedLabelCall.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace app::appcodePackage::swfLoader {

using optionalText = std::optional<std::string>;

class labelOperations {
public:
    /// Enters a method whose parameters are of the types bool, int, std::string and optionalText. `defaults` stand in
    /// for its last parameters where a label leaves them out:
    ///
    ///     operations.offer("monitorLayer", this, &swfLayer::monitorLayer, {1.0});
    template <typename Object, typename Class, typename Result, typename... Parameters>
    void offer(const std::string& name, Object* object, Result (Class::*method)(Parameters...),
               std::vector<labelArgument> defaults = {})
    {
        const auto run = [object, method](const std::vector<labelArgument>& arguments) {
            const auto convertAndCall = [&](auto&... values) {
                [[maybe_unused]] auto next = arguments.begin();
                if (!(convert(*next++, values) && ...))
                    return false;
                (static_cast<Class*>(object)->*method)(values...);
                return true;
            };
            std::tuple<std::decay_t<Parameters>...> values;
            return std::apply(convertAndCall, values);
        };
        table[name] = {sizeof...(Parameters), std::move(defaults), run};
    }

    void call(const std::string& name, std::vector<labelArgument> arguments) const;

private:
    struct Operation {
        std::size_t parameterCount = 0;
        std::vector<labelArgument> defaults;
        std::function<bool(const std::vector<labelArgument>&)> run;
    };

    // Each tells whether the argument can stand for that type.
    static bool convert(const labelArgument& argument, bool& flag);
    static bool convert(const labelArgument& argument, int& number);
    static bool convert(const labelArgument& argument, std::string& text);
    static bool convert(const labelArgument& argument, optionalText& text);

    std::map<std::string, Operation> table;
};

}  // namespace app::appcodePackage::swfLoader
