// The fixtures of these tests: the whole app, or single classes of it, without or with the local services.
#pragma once

#include "app/globalSettings.h"
#include "app/mainBase.h"
#include "support/AppTest.h"
#include "support/Services.h"

namespace online {

using namespace std::chrono_literals;
using platform::Json;
using settings = app::globalSettings;

inline const std::string updateBase = "/qvoupdate/infant/";

/// A path on the server, in the folder of a language.
std::string languagePath(const std::string& language, const std::string& path);

class OfflineTest : public support::AppTest {
protected:
    ~OfflineTest() override;

    /// A new process without the root controller: the device, the registry at its defaults, and the record's writer.
    virtual void startBare(const std::string& language = "us");
    void shutDown() override;

    /// The settings record as it is on the disk.
    Json record();
    void putRecord(const Json& values);

private:
    bool bare = false;
};

class OnlineTest : public OfflineTest {
protected:
    OnlineTest() { services.connect(setup, config); }

    void startBare(const std::string& language = "us") override;

    /// Runs until the services have had that many such requests in all.
    bool awaitRequests(const std::string& pathEnd, std::size_t count);

    support::Services services;
};

}  // namespace online
