// The settings record: the part of the registry, and the two cached texts, that outlive the process.
#pragma once

namespace app {

class saveRetrieveDetails {
public:
    /// Keeps all of the app's stores out of device backups.
    saveRetrieveDetails();

    /// A failure is only logged: the next save writes everything again.
    void saveDetails();

    /// A value that is missing or of the wrong type leaves its setting as it is.
    void retrieveDetails();

    void destroy() {}
};

}  // namespace app
