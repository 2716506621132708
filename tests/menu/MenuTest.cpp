#include "MenuTest.h"

#include "platform/Device.h"
#include "platform/Stores.h"
#include "platform/Text.h"
#include "stage/TextField.h"

namespace menu {

MenuTest::MenuTest()
{
    services.connect(setup, config);
    // Batches whose answers are cut short stay in the queue, where `newEvents` reads them.
    config["swrveDoEvents"] = true;
    services.cutAfter("/batch", 0);

    // The menu does not wait for the server's copies of these, so the packaged ones must lead to the local site too.
    for (const std::string name : {"info_google.xml", "mivo_ios.xml"}) {
        const auto text = support::readFile(setup.assetFolder / "webupdates" / name).value();
        std::string local;
        for (const auto& piece : platform::split(text, "https://www.wobbet.example"))
            local += (local.empty() ? "" : services.url()) + piece;
        putPackaged("assets/webupdates/" + name, local);
    }
}

void MenuTest::settle(platform::Milliseconds wait)
{
    if (wait == 0ms)
        return;
    host().run(wait);
    host().awaitAnswers();
}

stage::DisplayObjectPtr MenuTest::shown(const std::string& name)
{
    auto object = host().find(name);
    return object && object->name() == name ? object : nullptr;
}

stage::ClipPtr MenuTest::clip(const std::string& name)
{
    auto found = std::dynamic_pointer_cast<stage::MovieClip>(shown(name));
    if (!found)
        throw std::runtime_error("no clip \"" + name + "\" can be seen");
    return found;
}

std::string MenuTest::textOf(const std::string& name)
{
    const auto field = std::dynamic_pointer_cast<stage::TextField>(shown(name));
    return field ? field->text() : "";
}

std::string MenuTest::look(const std::string& name)
{
    return clip(name)->currentLabel().value_or("");
}

void MenuTest::tap(const std::string& name, platform::Milliseconds wait)
{
    if (!shown(name))
        throw std::runtime_error("there is no \"" + name + "\" to tap");
    host().tap(name);
    settle(wait);
}

void MenuTest::back()
{
    host().key(platform::Key::back);
    settle(1s);
}

void MenuTest::followLink(const std::string& url)
{
    auto* view = host().shownWebView();
    if (view == nullptr)
        throw std::runtime_error("there is no page with the link " + url);
    host().perform([&] { view->followLink(url); });
    settle(1s);
}

std::string MenuTest::challenge()
{
    const std::vector<std::string> words{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                         "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    if (!host().runUntil([this] { return shown("thebabygate") != nullptr; }, 10s))
        throw std::runtime_error("the gate did not open");
    std::string digits;
    for (const auto& word : platform::split(textOf("numTxt"), ", "))
        digits += std::to_string(std::find(words.begin(), words.end(), word) - words.begin());
    return digits;
}

void MenuTest::typeCode(const std::string& digits, platform::Milliseconds wait)
{
    for (const char digit : digits)
        tap(std::string("btn") + digit, 0ms);
    settle(wait);
}

void MenuTest::failGate()
{
    const std::string digits = challenge();
    typeCode({digits.rbegin(), digits.rend()});
}

std::string MenuTest::pageAddress()
{
    const auto* view = host().shownWebView();
    return view != nullptr ? view->location() : "";
}

std::string MenuTest::pageText()
{
    const auto* view = host().shownWebView();
    return view != nullptr ? view->html() : "";
}

std::vector<std::string> MenuTest::newEvents()
{
    host().suspend();  // which saves the queue
    const Json queue = platform::stores().open("swrveQueue").at("eventQueue");
    host().resume();

    std::vector<std::string> events;
    for (; eventsSeen < queue.size(); ++eventsSeen) {
        const Json& entry = queue[eventsSeen];
        if (entry[0] != "event")
            continue;
        std::string text = entry[1];
        for (const auto& value : entry[2])
            text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        events.push_back(text);
    }
    return events;
}

}  // namespace menu
