// The one test of what may be fetched or shown from the network.
#pragma once

#include <QUrl>

namespace host {

inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

}  // namespace host
