// Loads a picture or a movie for a clip, and calls one method of that clip with the outcome.
#pragma once

#include "app/crossCell/updater/updateManager.h"

#include <functional>
#include <string>

namespace app::crossCell::updater {

class contentLoader final : public updateCallBack {
public:
    /// The method gets this loader and an empty text, or null and what went wrong. The clip owns the loader.
    template <typename Clip>
    contentLoader(Clip* clip, void (Clip::*method)(contentLoader*, const std::string&))
        : report(std::bind_front(method, clip))
    {
    }

    void loadContent(const std::string& path, const std::string& id, bool b_isSwf = false)
    {
        theupdateManager.loadImage(path, id, false, b_isSwf);
    }

    [[nodiscard]] stage::DisplayObjectPtr getAssets(const std::string& id) const
    {
        return theupdateManager.getAssets(id);
    }

    void destroy() { theupdateManager.destroy(); }

    void updateDone(const stage::DisplayObjectPtr& /*picture*/, const std::string& /*id*/,
                    const pictureClass& /*theClass*/) override
    {
        report(this, "");
    }

    void downloadingDone(const std::string& /*address*/, const std::string& /*id*/, bool /*b_internal*/) override {}
    void problemError(const std::string& message, const std::string& /*id*/) override { report(nullptr, message); }

private:
    std::function<void(contentLoader*, const std::string&)> report;
    updateManager theupdateManager{*this};
};

}  // namespace app::crossCell::updater
