#include "support/Services.h"

#include "platform/Text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace support {

using platform::Json;

namespace {

/// Starts the server, and waits until it prints its address or ends.
pid_t startServer(const std::string& folder)
{
    constexpr const char* program = SOURCE_FOLDER "/services/serve";
    std::array<int, 2> output{};
    if (::pipe2(output.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t process = ::fork();
    if (process == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        ::dup2(output[1], STDOUT_FILENO);
        ::execl(program, program, "--port", "0", "--dir", folder.c_str(), "--content", BUILD_FOLDER, nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(output[1]);
    char character = 0;
    while (::read(output[0], &character, 1) == 1 && character != '\n')
        continue;
    ::close(output[0]);
    return process;
}

}  // namespace

Services::Services()
    : process(startServer(folder.path))
{
    const auto text = readFile(configFile());
    if (!text) {
        stop();
        throw std::runtime_error("the local services did not start");
    }
    config = Json::parse(*text);
}

Services::~Services()
{
    stop();
}

void Services::stop()
{
    if (process > 0) {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        process = 0;
    }
}

void Services::connect(host::HeadlessSetup& setup, Json& appConfig) const
{
    setup.caFile = caFile();
    appConfig.update(config);
    appConfig.erase("caFile");
}

std::string Services::url(const std::string& path) const
{
    return config.at("siteURL").get<std::string>() + path;
}

void Services::put(const std::string& path, std::string_view bytes) const
{
    writeFile(folder.path.native() + "/files" + path, bytes);
}

void Services::setPartnerFlag(const std::string& response)
{
    answerWith("/graphql", Json{{"data", {{"orrivaneappdeprecationand", {{"response", response}}}}}}.dump());
}

void Services::behave()
{
    rules.clear();
    writeRules();
}

void Services::addRule(const std::string& pathEnd, const char* kind, const Json& value)
{
    rules.push_back({{"path", pathEnd}, {kind, value}});
    writeRules();
}

/// By a rename, since the server may be reading them.
void Services::writeRules() const
{
    writeFile(folder.path / "rules.new", rules.dump());
    std::filesystem::rename(folder.path / "rules.new", folder.path / "rules.json");
}

std::vector<ReceivedRequest> Services::received(const std::string& pathEnd) const
{
    auto lines = platform::split(readFile(folder.path / "requests.jsonl").value_or(""), "\n");
    lines.pop_back();  // empty, or still being written
    std::vector<ReceivedRequest> requests;
    for (const auto& line : lines) {
        auto entry = Json::parse(line);
        if (entry["path"].get<std::string>().ends_with(pathEnd)) {
            requests.push_back({entry["method"], entry["path"], entry["query"], entry["content_type"], entry["body"],
                                entry["status"], entry["headers"]});
        }
    }
    return requests;
}

}  // namespace support
