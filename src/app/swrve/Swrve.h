// The analytics client. It queues sessions and events, keeps the queue across restarts, and sends it in batches.
#pragma once

#include "app/swrve/eventNames.h"
#include "platform/Time.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::swrve {

class Swrve {
public:
    /// Opens a session and sends the first batch.
    Swrve(unsigned appID, const std::string& apiKey, bool testInterval = false, bool testUser = false);
    ~Swrve();

    /// Dropped while no session is open.
    void customEvent(const std::string& name, const Payload& payload = {});
    void endSession();

private:
    void loadStore();
    void saveStore() const;
    void queue(const char* type, const std::string& name, const nlohmann::json& payload,
               const nlohmann::json& attributes);
    void startSession();
    void sendBatch();
    void startBatchTimer();

    void onActivate();
    void onDeactivate();
    void onExiting();

    const std::string batchURL;
    const platform::Milliseconds batchInterval;
    std::string userID;
    std::string sessionToken;
    std::unique_ptr<nlohmann::json> eventQueue;  // of [type, name, payload, time, attributes], oldest first
    bool b_sessionOpen = false;
    /// Events outside a session are not recorded: the service counts them per session.
    [[nodiscard]] bool isSessionOpen() const { return b_sessionOpen; }
    std::optional<platform::Milliseconds> leaveTime;  // since the epoch
    platform::Handle batchInFlight;
    platform::Timer batchTimer;
    std::vector<platform::Handle> lstListeners;
};

}  // namespace app::swrve
