// The device's own activity spinner, on iOS and Android.
#pragma once

namespace app::velmoran::progressindicator {

class progressindicator {
public:
    /// Where the device lacks the extension, both say so in the log and do nothing.
    static void showActivity() { call("showActivityIndicator"); }
    static void hideActivity() { call("hideActivityIndicator"); }

private:
    static void call(const char* function);
};

}  // namespace app::velmoran::progressindicator
