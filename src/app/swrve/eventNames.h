// The names of the analytics events, and what an event can carry.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace app::swrve {

/// Named texts and numbers. An empty one is sent as no payload at all.
using Payload = std::map<std::string, std::variant<std::string, int>>;

/// The service's reports are keyed by these texts, so they keep their spelling.
struct eventNames {
    static constexpr const char* pageInteraction = "pageInteraction";
    static constexpr const char* ClickablesPerPage = "ClickablesPerPage";
    static constexpr const char* SettingsChange = "SettingsChange";
    static constexpr const char* Navigation_enter = "Navigation.enter";
    static constexpr const char* Baby_gate_exit = "Baby_gate_exit";
    static constexpr const char* EULA_decline = "EULA_decline";
    static constexpr const char* Language = "Language";
    static constexpr const char* Internet_error = "Internet_error";
    static constexpr const char* Privacy_statement_link = "Privacy_statement_link";
    static constexpr const char* Privacy_statement_tab = "Privacy_statement_tab";
    static constexpr const char* Downloded_content = "Downloded_content";
    static constexpr const char* website = "website";
    static constexpr const char* USLanguage = "USLanguage";
};

}  // namespace app::swrve
