// The settings record: the part of the registry, and the two cached texts, that outlive the process.
#pragma once

#include "platform/Json.h"

namespace app {

class saveRetrieveDetails {
public:
    /// Keeps all of the app's stores out of device backups, and starts the record from the registry.
    saveRetrieveDetails();

    /// A failure is logged, and returned for a caller to whom it matters: the next save writes everything again.
    bool saveDetails();

    /// A value that is missing or of the wrong type leaves its setting as it is.
    void retrieveDetails();

    void destroy() {}

private:
    /// The record as last read or written. A save refills its keys and keeps any others, so that a record from a
    /// newer build loses nothing by a run of this one.
    platform::Json theDataObject;
};

}  // namespace app
