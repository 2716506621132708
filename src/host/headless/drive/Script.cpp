/*
 * Plays a script line by line: each line is split into words, the first picks a command, and the
 * command takes the words it needs. Whatever goes wrong on the way throws a std::runtime_error,
 * which play turns into a failure with the line's number. Surplus words are noticed only after the
 * command has been carried out.
 */
#include "host/headless/drive/Script.h"

#include "host/headless/Aim.h"
#include "host/headless/Pictures.h"
#include "platform/Text.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace host {

using platform::Milliseconds;

namespace {

void require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

/// A text matches as it stands, any other value by its JSON form, and a list also by any of its items.
bool matches(const platform::Json& value, const std::string& wanted)
{
    if (value.is_string())
        return value == wanted;
    if (const auto parsed = platform::parseJson(wanted); parsed && *parsed == value)
        return true;
    // Items are compared with a text, so b is found in ["a","b"].
    return value.is_array() && std::find(value.begin(), value.end(), wanted) != value.end();
}

/// "settings.Language" names a member of "settings".
platform::Json fieldOf(platform::Json value, const std::string& key)
{
    // Each round narrows the value to one member: for "settings.Language" first to the settings,
    // then to the language in them.
    for (const auto& name : platform::split(key, ".")) {
        require(value.contains(name), "the state has no field \"" + key + '"');
        value = platform::Json(std::move(value[name]));
    }
    return value;
}

}  // namespace

/// A line's words, taken from the left. Double quotes join words into one.
class Script::Words {
public:
    explicit Words(const std::string& line)
        : stream(line)
    {
    }

    bool atEnd() { return (stream >> std::ws).eof(); }

    std::string word()
    {
        std::string word;
        require(!atEnd() && stream >> std::quoted(word), "too few arguments");
        return word;
    }

    /// What follows the next blank, as it stands.
    std::string rest()
    {
        std::string rest;
        // Only one blank is dropped after the command's name, so further blanks belong to the
        // text.
        require(static_cast<bool>(std::getline(stream.ignore(), rest)), "too few arguments");
        return rest;
    }

    static double numberOf(const std::string& text)
    {
        const double number = platform::toNumber(text);
        // NaN fails this comparison too. The limit keeps the later casts to int in range.
        require(std::abs(number) <= std::numeric_limits<int>::max(), '"' + text + "\" is not a usable number");
        return number;
    }

    double number() { return numberOf(word()); }
    // Braces evaluate from left to right, so x is read before y.
    stage::Point point() { return {number(), number()}; }

    int count()
    {
        const double count = number();
        require(count >= 0, "a count or a time cannot be negative");
        // A fraction is cut off: 2.9 becomes 2.
        return static_cast<int>(count);
    }

private:
    std::istringstream stream;
};

Script::Script(Run& run, unsigned seed, std::ostream& output)
    : run(run)
    , randomInput(run, seed)
    , output(output)
{
}

std::optional<platform::Failure> Script::play(std::istream& commands)
{
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        // Blank lines and comments are skipped but still counted, so the number in a failure is
        // that of the line in the script.
        if (platform::trimmed(line).empty() || platform::trimmed(line).starts_with('#'))
            continue;
        try {
            Words words(line);
            carryOut(words);
            require(words.atEnd(), "too many arguments");
        } catch (const std::runtime_error& error) {
            return platform::Failure{"line " + std::to_string(number) + ": " + error.what()};
        }
    }
    return std::nullopt;
}

void Script::carryOut(Words& words)
{
    // Good for this command only, since random may relaunch the app on another device.
    auto& host = run.host();
    // Built anew for each line, because the entries refer to that line's words.
    const std::map<std::string, std::function<void()>> commands{
        {"run", [&] { host.run(Milliseconds(words.count())); }},
        {"until", [&] { until(words); }},
        {"tap", [&] { tap(words); }},
        {"drag",
         [&] {
             // Read in a statement of its own, as the order in which a call's arguments are
             // evaluated is not fixed.
             const auto from = words.point();
             host.drag(from, words.point());
         }},
        {"key", [&] { key(words); }},
        {"type", [&] { host.type(words.rest()); }},
        {"accel",
         [&] {
             host.accelerate({words.number(), words.number(), words.number()});
         }},
        {"suspend", [&] { host.suspend(); }},
        {"resume", [&] { host.resume(); }},
        {"launch", [&] { host.launch({words.word()}); }},
        {"alert", [&] { require(host.pressAlertButton(words.count()), "no alert with that button is shown"); }},
        {"random", [&] { random(words); }},
        {"shot", [&] { require(savePng(host.picture(), words.word()), "cannot write the picture"); }},
        {"tree", [&] { output << describeTree(host.stage()) << std::flush; }},
        {"state", [&] { output << platform::jsonText(run.state()) << std::endl; }},
    };
    const std::string name = words.word();
    require(commands.contains(name), "unknown command \"" + name + '"');
    commands.at(name)();
}

void Script::until(Words& words)
{
    const std::string key = words.word();
    const std::string wanted = words.word();
    // The time is optional; without it the host's default patience applies.
    const auto patience = words.atEnd() ? HeadlessHost::defaultPatience : Milliseconds(words.count());
    const bool reached = run.host().runUntil([&] { return matches(fieldOf(run.state(), key), wanted); }, patience);
    // The state is read again here, so the message gives the value at the end of the wait.
    require(reached, key + " is " + platform::jsonText(fieldOf(run.state(), key)) + ", not " + wanted);
}

void Script::tap(Words& words)
{
    const std::string first = words.word();
    // One word is a name, two are a point: "tap 160" looks for something named 160, "tap 160 284"
    // taps at x 160, y 284.
    if (words.atEnd())
        require(run.host().tap(first), "nothing named \"" + first + "\" can be seen");
    else
        run.host().tap({Words::numberOf(first), words.number()});
}

void Script::key(Words& words)
{
    const std::string name = words.word();
    require(name == "back" || name == "home", "the keys are back and home");
    run.host().key(name == "back" ? platform::Key::back : platform::Key::home);
}

void Script::random(Words& words)
{
    // The player, the dice and the resting fingers carry over between commands, so "random 5"
    // twice in a row goes on like "random 10".
    for (int left = words.count(); left > 0; --left)
        randomInput.step();
}

}  // namespace host
