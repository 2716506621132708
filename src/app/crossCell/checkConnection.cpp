#include "app/crossCell/checkConnection.h"

#include "platform/Device.h"
#include "platform/Http.h"

namespace app::crossCell {

void checkConnection::check(const std::string& url)
{
    monitor = platform::http().probe(url, [this](bool reachable) {
        if (reachable)
            theOwner.connection();
        else
            theOwner.noConnection();
    });
}

}  // namespace app::crossCell
