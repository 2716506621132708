#include "app/catalogue/sequences.h"

#include "platform/Text.h"

namespace app::catalogue {

namespace {

using appcode::sceneEntry;
using appcode::transitionloader::swfDescription;

/// Scenes are 568 units high, and are moved up so that their middle 480 fill the design space.
constexpr double sceneOffset = -44;

/// The usual layer: it plays at once, and its last frame cuts to the next entry.
swfDescription layer(std::string_view name, std::string file)
{
    return {.name = std::string(name),
            .theFile = std::move(file),
            .whatToDoAtStart = "play",
            .whatToDoAtEnd = "gonextseq_stop",
            .y_MoveBy = sceneOffset,
            .b_Interruptable = false};
}

/// One that lets taps through to the layers below.
swfDescription untouchable(std::string_view name, std::string file)
{
    swfDescription description = layer(name, std::move(file));
    description.b_enableEvents = false;
    return description;
}

/// The arrows that slide on and back.
swfDescription slideDescription(std::string atStart = "", std::string atEnd = "gonextseq_stop")
{
    swfDescription description = layer("slide", "abc/slide");
    description.whatToDoAtStart = std::move(atStart);
    description.whatToDoAtEnd = std::move(atEnd);
    description.y_MoveBy = 0;
    return description;
}

/// A song that brings its own scenery.
sceneEntry alone(swfDescription song)
{
    return {.mainLayers = {std::move(song)}, .dropBackground = true, .dropForeground = true};
}

sceneEntry alphabetSong()
{
    return {{layer("song1", "abc/abc_song")}, {untouchable("songback", "abc/abc_songback")}};
}

swfDescription backgroundOfLetter(char capital)
{
    struct background {
        const char* name;
        const char* file;
        std::string_view letters;
    };
    static constexpr background others[] = {
        {"purple", "abc/Bback", "BLMOPUX"},
        {"blueswirl", "abc/Fback", "F"},
        {"bl", "abc/Nback", "INRSV"},
        {"blswirl", "abc/Jback", "J"},
    };
    for (const background& each : others) {
        if (each.letters.find(capital) != std::string_view::npos)
            return untouchable(each.name, each.file);
    }
    return untouchable("green", "abc/Aback");
}

sceneEntry shape(const std::string& name, const std::string& background, std::string atEnd = "gonextseq_stop")
{
    swfDescription figure = layer(name, "shape/" + name);
    figure.whatToDoAtEnd = std::move(atEnd);
    return {{figure, layer(name + "text", "shape/" + name + "text"), slideDescription()},
            {layer(background, "shape/" + background)}};
}

}  // namespace

std::vector<sceneEntry> letters()
{
    std::vector<sceneEntry> lstArray{{{layer("intro", "abc/intro"), slideDescription()}, {backgroundOfLetter('A')}}};
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        const std::string name = platform::lowerCased({&capital, 1});
        const std::string file = std::string("abc/") + capital;
        lstArray.push_back({{layer(name, file), untouchable(name + "text", file + "text"), slideDescription()},
                            {backgroundOfLetter(capital)}});
    }
    lstArray.push_back(alphabetSong());
    return lstArray;
}

std::vector<sceneEntry> numbers()
{
    constexpr int highest = 10;
    std::vector<sceneEntry> lstArray{
        {{layer("intro123", "123/intro"), slideDescription()}, {layer("back", "123/1back")}}};
    for (int number = 1; number <= highest; ++number)
        lstArray.push_back(
            {.mainLayers = {layer(std::to_string(number), "123/" + std::to_string(number)), slideDescription()}});
    lstArray.push_back({.mainLayers = {layer("song123", "123/song")}});
    return lstArray;
}

std::vector<sceneEntry> songs()
{
    const swfDescription bluebackDescription = layer("backblue", "123/1back");
    const swfDescription arrows = slideDescription("play", "stop");
    const sceneEntry bridge{{layer(songsBridge, "song/middleintro"), arrows}, {bluebackDescription}};
    return {
        {{layer(songsIntro, "song/intro"), arrows}, {bluebackDescription}},
        alphabetSong(),
        bridge,
        {{layer("song2", "123/song")}, {bluebackDescription}},
        bridge,
        alone(layer("song3", "song/songboat")),
        bridge,
        {{layer("song4", "song/song4"), layer("song4notes", "song/song4notes")}, {layer("song4back", "abc/Nback")}},
        bridge,
        {{layer("song5", "song/song5")}, {layer("song5back", "song/song5back")}},
        bridge,
        {{layer("song6", "song/song6")}, {layer("song6back", "song/song6back")}},
        bridge,
        {{layer("song7", "song/song7")}, {layer("song7back", "song/song7back")}},
        bridge,
        alone(layer("song8", "song/songheart")),
    };
}

std::vector<sceneEntry> shapes()
{
    return {
        {{layer("intro_shape", "shape/intro"), layer("introtext", "shape/introtext"), slideDescription()},
         {layer("introback1", "shape/introback")}},
        shape("diamond", "diamondback"),
        shape("boat", "boatback", "gonextseqslide_stop"),
        shape("circle", "diamondback"),
        alone(layer("songboat", "song/songboat")),
        shape("moon", "moonback"),
        shape("star", "starback"),
        shape("house", "diamondback"),
        shape("heart", "diamondback"),
        alone(layer("songheart", "song/songheart")),
    };
}

}  // namespace app::catalogue
