#include "platform/Time.h"

#include "platform/EventLoop.h"

#include <ctime>

namespace platform {

using std::chrono::duration_cast;

Timer after(Milliseconds delay, std::function<void()> action)
{
    return loop().schedule(loop().now() + delay, std::move(action));
}

Timer every(Milliseconds interval, std::function<void()> action)
{
    return loop().schedule(loop().now() + interval, std::move(action), interval);
}

Milliseconds now()
{
    return duration_cast<Milliseconds>(loop().now());
}

Milliseconds sinceEpoch()
{
    return loop().sinceEpoch();
}

std::chrono::year_month currentMonth()
{
    constexpr int firstYear = 1900;
    const std::time_t seconds = duration_cast<std::chrono::seconds>(sinceEpoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::year(local.tm_year + firstYear) / (local.tm_mon + 1);
}

}  // namespace platform
