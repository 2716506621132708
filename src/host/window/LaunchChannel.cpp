#include "host/window/LaunchChannel.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <QSocketNotifier>

#include <array>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

/// Whole lines, since each was written in one piece.
std::string waitingText(int pipe)
{
    std::string text;
    std::array<char, PIPE_BUF> block{};
    for (ssize_t count = 0; (count = ::read(pipe, block.data(), block.size())) > 0;)
        text.append(block.data(), static_cast<std::size_t>(count));
    return text;
}

bool isListOfTexts(const platform::Json& value)
{
    return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&platform::Json::is_string));
}

}  // namespace

LaunchChannel::LaunchChannel(const std::filesystem::path& dataFolder)
{
    const auto path = dataFolder / "launches";
    ::mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
    if (std::error_code error; std::filesystem::is_fifo(path, error))
        pipe = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        platform::logError("cannot make the pipe " + path.native() + ", so a second launch will not find this one");
    else
        first = ::flock(pipe, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

LaunchChannel::~LaunchChannel()
{
    if (pipe >= 0)
        ::close(pipe);
}

bool LaunchChannel::handOver(const Arguments& arguments) const
{
    const std::string line = platform::jsonText(arguments) + '\n';
    return line.size() <= PIPE_BUF && ::write(pipe, line.data(), line.size()) > 0;
}

std::unique_ptr<QSocketNotifier> LaunchChannel::listen(std::function<void(const Arguments&)> onLaunch) const
{
    auto notifier = std::make_unique<QSocketNotifier>(pipe, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, onLaunch = std::move(onLaunch)] {
        for (const std::string& line : platform::split(waitingText(pipe), "\n")) {
            if (const auto arguments = platform::parseJson(line); arguments && isListOfTexts(*arguments))
                onLaunch(arguments->get<Arguments>());
        }
    });
    return notifier;
}

}  // namespace host
