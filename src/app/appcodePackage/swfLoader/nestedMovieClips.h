// The child clips of an interface movie's root that its loader drives by name, and those whose labels it polls.
#pragma once

#include "app/appcodePackage/swfLoader/swfLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace app::appcodePackage::swfLoader {

class nestedMovieClips {
public:
    struct clipRecord {
        std::string id;  // the instance name
        stage::ClipPtr mc{};
        optionalText preLabel{};
        bool isPlaying = false;
        labelTable frameLabels{};
    };
    using recordPtr = std::shared_ptr<clipRecord>;

    nestedMovieClips(swfLayer& loader, loaderSwfCallback& receiver);

    recordPtr addMC(const std::string& name);
    [[nodiscard]] stage::ClipPtr getMC(const std::string& name) const;
    recordPtr addToMonitorList(const std::string& name);
    void removeFromMonitorList(const std::string& name);
    void checkLabel();

    /// Playing a clip puts it under monitoring for good; stopping one leaves that as it was.
    void playMC(const std::string& name, const optionalText& label = {});
    void stopMC(const std::string& name, const optionalText& label = {});

    void pause(bool paused);
    void stopAll();
    void destroy();

private:
    static void drive(clipRecord& record, bool play, const optionalText& label);

    swfLayer& theswfLayer;
    loaderSwfCallback& theloaderCallback;
    std::vector<recordPtr> lstmcs;
    std::vector<recordPtr> monitorList;  // a record may stand in it more than once
};

}  // namespace app::appcodePackage::swfLoader
