#include "support/AppTest.h"

namespace support {

AppTest::AppTest()
    : config(platform::Json::object())
{
    useBuiltAssets();
}

AppTest::~AppTest() = default;

void AppTest::launch(const std::vector<std::string>& arguments)
{
    if (application)
        shutDown();
    host();
    auto started = app::Application::start(config);
    if (!started)
        throw std::runtime_error(started.error());
    application = std::move(*started);
    host().launch(arguments);
}

void AppTest::shutDown()
{
    application.reset();
    HostTest::shutDown();
}

void AppTest::launchToMenu()
{
    launch();
    awaitMenu();
    if (host().tap("mcAccept"))
        host().run(1s);
}

void AppTest::awaitMenu()
{
    const auto menuOrAlert = [this] { return host().alert() || state("position") == "mommyMenu1"; };
    while (host().runUntil(menuOrAlert) && host().pressAlertButton(0)) {
    }
    if (state("position") != "mommyMenu1")
        throw std::runtime_error("the menu was not reached; the position is " + state("position").dump());
    host().run(1s);
}

platform::Json AppTest::state(const std::string& field)
{
    const auto ofHost = host().state();
    return ofHost.contains(field) ? ofHost[field] : application->state().at(field);
}

::testing::AssertionResult AppTest::runUntil(const std::string& field, const platform::Json& value,
                                             platform::Milliseconds patience)
{
    if (host().runUntil([&] { return state(field) == value; }, patience))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << field << " is " << state(field).dump() << ", not " << value.dump();
}

}  // namespace support
