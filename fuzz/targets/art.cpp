// A downloaded picture: decoded, and then pressed and painted small, large, turned, and as the mask of another.
#include "stage/Loader.h"
#include "stage/Shape.h"
#include "support/Showing.h"

const fuzz::Format fuzz::inputFormat = Format::xml;

void fuzz::tryInput(const std::string& input)
{
    Rig rig;
    rig.putStored("picture", input);
    stage::DisplayObjectPtr art;
    const auto loading = stage::loadPicture(platform::storageFile("picture"),
                                            [&art](const auto& picture) { art = picture ? *picture : nullptr; });
    rig->run({});
    if (!art)
        return;

    rig->stage().addChild(art);
    art->setPosition(Rig::width / 2.0, Rig::height / 2.0);
    for (const double scale : {0.5, 20.0, 1.0}) {
        art->setScale(scale);
        touchAndPaint(rig);
        art->setRotation(scale);
    }
    const auto masked = std::make_shared<stage::Shape>(stage::RectSymbol{{0, 0, Rig::width, Rig::height}, 0xff000000});
    rig->stage().addChild(masked);
    masked->setMask(art);
    touchAndPaint(rig);
}
