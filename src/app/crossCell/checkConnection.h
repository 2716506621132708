// A one-shot check of whether an address can be reached. It has no time limit of its own.
#pragma once

#include "platform/Handle.h"

#include <string>

namespace app::crossCell {

class connectionCallback {
public:
    virtual ~connectionCallback() = default;
    virtual void connection() = 0;
    virtual void noConnection() = 0;
};

class checkConnection {
public:
    explicit checkConnection(connectionCallback& owner)
        : theOwner(owner)
    {
    }

    /// Replaces a check that is still running.
    void check(const std::string& url);
    /// Drops the running check; another can follow.
    void destroy() { monitor.cancel(); }

private:
    connectionCallback& theOwner;
    platform::Handle monitor;
};

}  // namespace app::crossCell
