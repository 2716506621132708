#include "app/swrve/Swrve.h"

#include "app/globalSettings.h"
#include "app/swrve/deviceProperties.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/Stores.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace app::swrve {

namespace {

using platform::Json;

constexpr const char* STORE_NAME = "swrveQueue";
constexpr const char* TEST_USER = "1234567";
constexpr std::size_t USER_ID_BYTES = 12;
constexpr platform::Milliseconds BATCH_INTERVAL{60'000};
constexpr platform::Milliseconds TEST_BATCH_INTERVAL{6000};
constexpr platform::Milliseconds LONGEST_BREAK{30'000};  // after a longer one a new session begins

/// The places in a queue entry.
enum slot : std::size_t { TYPE, NAME, PAYLOAD, TIME, ATTRIBUTES, SLOT_COUNT };

bool isEntry(const Json& entry)
{
    return entry.is_array() && entry.size() == SLOT_COUNT && entry[TYPE].is_string() && entry[NAME].is_string()
           && entry[TIME].is_number();
}

Json wireForm(const Json& entry)
{
    Json object{{"type", entry[TYPE]}, {"time", entry[TIME]}};
    if (!entry[NAME].get_ref<const std::string&>().empty())
        object["name"] = entry[NAME];
    if (!entry[PAYLOAD].is_null())
        object["payload"] = entry[PAYLOAD];
    if (!entry[ATTRIBUTES].is_null())
        object["attributes"] = entry[ATTRIBUTES];
    return object;
}

std::string batchAddress(unsigned appID)
{
    constexpr std::string_view placeholder = "{appId}";
    auto address = globalSettings::swrveURL;
    if (const auto place = address.find(placeholder); place != std::string::npos)
        address.replace(place, placeholder.size(), std::to_string(appID));
    return address;
}

std::string makeSessionToken(unsigned appID, const std::string& userID, const std::string& apiKey)
{
    const auto time = std::to_string(std::chrono::floor<std::chrono::seconds>(platform::sinceEpoch()).count());
    const auto digest = platform::hexText(platform::system().md5(userID + time + apiKey));
    return std::to_string(appID) + '=' + userID + '=' + time + '=' + digest;
}

}  // namespace

Swrve::Swrve(unsigned appID, const std::string& apiKey, bool testInterval, bool testUser)
    : batchURL(batchAddress(appID))
    , batchInterval(testInterval ? TEST_BATCH_INTERVAL : BATCH_INTERVAL)
    , eventQueue(std::make_unique<Json>(Json::array()))
{
    loadStore();
    if (testUser)
        userID = TEST_USER;
    else if (userID.empty() || userID == TEST_USER)
        userID = platform::hexText(platform::system().secureRandomBytes(USER_ID_BYTES));
    sessionToken = makeSessionToken(appID, userID, apiKey);

    startSession();
    sendBatch();
    queue("user", "", nullptr, deviceProperties());
    startBatchTimer();

    auto& lifecycle = platform::lifecycle();
    lstListeners.push_back(lifecycle.activated.connect(this, &Swrve::onActivate));
    lstListeners.push_back(lifecycle.deactivated.connect(this, &Swrve::onDeactivate));
    lstListeners.push_back(lifecycle.exiting.connect(this, &Swrve::onExiting));
}

Swrve::~Swrve() = default;

void Swrve::customEvent(const std::string& name, const Payload& payload)
{
    if (!isSessionOpen())
        return;
    Json values;
    for (const auto& member : payload)
        std::visit([&](const auto& value) { values[member.first] = value; }, member.second);
    queue("event", name, values, nullptr);
}

void Swrve::startSession()
{
    b_sessionOpen = true;
    queue("session_start", "", nullptr, nullptr);
}

void Swrve::endSession()
{
    if (std::exchange(b_sessionOpen, false))
        queue("session_end", "", nullptr, nullptr);
}

void Swrve::queue(const char* type, const std::string& name, const Json& payload, const Json& attributes)
{
    eventQueue->push_back(Json::array({type, name, payload, platform::sinceEpoch().count(), attributes}));
}

/// Only at the start: from then on the queue in memory is the newer one.
void Swrve::loadStore()
{
    auto store = platform::stores().open(STORE_NAME);
    std::copy_if(store["eventQueue"].begin(), store["eventQueue"].end(), std::back_inserter(*eventQueue), isEntry);
    if (store["userID"].is_string())
        store["userID"].get_to(userID);
}

void Swrve::saveStore() const
{
    platform::stores().flush(STORE_NAME, {{"eventQueue", *eventQueue}, {"userID", userID}});
}

void Swrve::sendBatch()
{
    // One batch at a time, so that an answer removes exactly the events that it carried.
    if (const bool sending = static_cast<bool>(batchInFlight); eventQueue->empty() || sending)
        return;
    Json data;
    std::transform(eventQueue->begin(), eventQueue->end(), std::back_inserter(data), wireForm);
    const Json batch{
        {"user", userID},
        {"version", "2"},
        {"app_version", platform::system().facts().appVersion},
        {"session_token", sessionToken},
        {"data", data},
    };
    // Whatever the service answers, it has had the batch: one that it refuses would be refused again for ever.
    const platform::HttpRequest request{
        .url = batchURL,
        .body = platform::jsonText(batch),
        .headers = {{"Content-Type", "application/json"}},
        .acceptsAnyStatus = true,
    };
    batchInFlight =
        platform::http().fetch(request, [this, count = std::ssize(data)](const platform::Result<std::string>& answer) {
            if (!answer) {
                platform::logDebug("analytics: " + answer.error());
                return;
            }
            eventQueue->erase(eventQueue->begin(), eventQueue->begin() + count);
            saveStore();
        });
}

void Swrve::startBatchTimer()
{
    batchTimer = platform::every(batchInterval, [this] { sendBatch(); });
}

void Swrve::onActivate()
{
    const bool b_wasAway = leaveTime && platform::sinceEpoch() - *leaveTime > LONGEST_BREAK;
    leaveTime.reset();
    if (b_wasAway)
        endSession();
    sendBatch();
    startBatchTimer();
    if (b_wasAway)
        startSession();
}

void Swrve::onDeactivate()
{
    batchTimer.cancel();
    saveStore();
    leaveTime = platform::sinceEpoch();
}

void Swrve::onExiting()
{
    batchTimer.cancel();
    endSession();
    saveStore();
}

}  // namespace app::swrve
