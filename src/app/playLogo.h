// Plays the maker's logo once at start-up, and announces its last frame with the event "endLogo" on its host.
#pragma once

#include "platform/Files.h"
#include "platform/Watched.h"
#include "stage/MovieClip.h"

namespace app {

class mainBase;

class playLogo : public platform::Watchable {
public:
    static constexpr std::string_view endLogo = "endLogo";

    /// The downloaded logo while a content pack has brought one, and otherwise the packaged one.
    static platform::File currentFile();

    /// The movie, of that design size, takes the placeholder's depth. A downloaded one that cannot be loaded gives way
    /// to the packaged one, since the update that could replace it comes only after the logo.
    playLogo(const platform::File& file, unsigned width, unsigned height, mainBase& host, stage::ClipPtr placeholder);

    /// Parks the movie; its end is no longer announced.
    void stopVideo();
    void clearLoader();
    void destroy();

private:
    void load(const platform::File& file);
    void show(stage::ClipPtr movie);
    void fitToScreen() const;
    void showLanguageLogo() const;
    void watchForEnd(bool on);
    void announceEnd();

    const unsigned ldrWidth;
    const unsigned ldrHeight;
    mainBase& themc;
    const stage::ClipPtr swapIndex;
    stage::ClipPtr mcAnim;
    platform::Handle logoLdr;
};

}  // namespace app
