// The keyword tables that the engine walks, and the page that shows them to the authors of scenes.
#include "app/appcode/sceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace support {
namespace {

using app::appcode::sceneManager;
using overlap = sceneManager::overlap;

std::vector<const sceneManager::keyword*> shorterInside(std::span<const sceneManager::keyword> table,
                                                        const sceneManager::keyword& row)
{
    std::vector<const sceneManager::keyword*> inside;
    for (const auto& other : table) {
        if (&other != &row && row.word.find(other.word) != std::string_view::npos)
            inside.push_back(&other);
    }
    return inside;
}

// How the page writes a row's keyword: `word[...]`, then how it stands to the shorter ones inside it.
std::string cell(std::span<const sceneManager::keyword> table, const sceneManager::keyword& row)
{
    std::string text = "`" + std::string(row.word) + (row.takesArgument ? "[]`" : "`");
    const char* joint = row.withShorter == overlap::replaces ? ", not " : ", and so ";
    for (const auto* other : shorterInside(table, row)) {
        text += std::exchange(joint, " and ");
        text += "`" + std::string(other->word) + "`";
    }
    return text + (row.atEndOnly ? " | at the end only" : "");
}

std::string sourceText(const char* path)
{
    std::ifstream file(std::string(SOURCE_FOLDER "/") + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The rows of the first table under a heading, with the argument's name left out.
std::vector<std::string> documented(const std::string& heading)
{
    const std::string all = sourceText("docs/scenes.md");
    std::istringstream lines(all.substr(all.find("\n## " + heading + "\n") + 1));
    std::vector<std::string> rows;
    const std::regex row(R"(^\| (`\w+)(\[\w+\])?(`[^|]*?) \|( at the end only)?.*)");
    for (std::string line; std::getline(lines, line) && (rows.empty() || line.starts_with("|"));) {
        std::smatch parts;
        if (std::regex_match(line, parts, row) && parts[1] != "`keyword")
            rows.push_back(parts[1].str() + (parts[2].matched ? "[]" : "") + parts[3].str()
                           + (parts[4].matched ? " |" + parts[4].str() : ""));
    }
    return rows;
}

// The words of the content checks' list of label keywords.
std::vector<std::string> checkedByTheContent()
{
    const std::string rules = sourceText("content/scenes/rules.py");
    std::smatch list;
    if (!std::regex_search(rules, list, std::regex(R"(\nKEYWORDS = \(([^)]*)\))")))
        return {};
    const std::string words = list[1].str();
    std::vector<std::string> found;
    const std::regex quoted(R"re("(\w+)")re");
    for (auto word = std::sregex_iterator(words.begin(), words.end(), quoted); word != std::sregex_iterator(); ++word)
        found.push_back((*word)[1].str());
    return found;
}

TEST(Vocabulary, EveryKeywordThatHoldsAnotherSaysWhetherThatOneActsToo)
{
    for (const auto table : {sceneManager::commandKeywords(), sceneManager::labelKeywords()}) {
        for (const auto& row : table)
            EXPECT_EQ(shorterInside(table, row).empty(), row.withShorter == overlap::none) << row.word;
    }
}

TEST(Vocabulary, ThePageForAuthorsShowsBothTablesInTheirOrder)
{
    const struct {
        const char* heading;
        std::span<const sceneManager::keyword> table;
    } tables[] = {{"Command strings", sceneManager::commandKeywords()},
                  {"Frame labels", sceneManager::labelKeywords()}};
    for (const auto& each : tables) {
        std::vector<std::string> expected;
        for (const auto& row : each.table)
            expected.push_back(cell(each.table, row));
        EXPECT_EQ(documented(each.heading), expected) << each.heading;
    }
}

TEST(Vocabulary, TheChecksOfTheContentKnowEveryLabelKeywordInItsOrder)
{
    std::vector<std::string> expected;
    for (const auto& row : sceneManager::labelKeywords())
        expected.emplace_back(row.word);
    EXPECT_EQ(checkedByTheContent(), expected) << "KEYWORDS of content/scenes/rules.py";
}

}  // namespace
}  // namespace support
