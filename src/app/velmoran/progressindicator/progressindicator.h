// The device's own activity spinner, on iOS and Android.
#pragma once

namespace app::velmoran::progressindicator {

class progressindicator {
public:
    /// Both throw when the device lacks the extension.
    static void showActivity() { call("showActivityIndicator"); }
    static void hideActivity() { call("hideActivityIndicator"); }

private:
    static void call(const char* function);
};

}  // namespace app::velmoran::progressindicator
