// wobbet-frames: a strip of pictures of a movie, painted by the real painter, for whoever is drawing it.

#include "host/headless/HeadlessHost.h"
#include "host/headless/Pictures.h"
#include "platform/Text.h"
#include "stage/Loader.h"

#include <QCommandLineParser>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr int gap = 4;  // pixels between pictures
constexpr std::uint32_t gapColor = 0xff404040;

/// "path" is the movie's root, "path#name" a clip of its library.
stage::ClipPtr open(const std::string& reference)
{
    const auto pieces = platform::split(reference, "#");
    const auto movie = stage::readMovie(pieces.front(), stage::Source::package);
    // A movie that cannot be read gives no clip, and so ends in the same error as a missing
    // symbol.
    auto clip = !movie              ? nullptr
                : pieces.size() > 1 ? stage::instantiate(*movie, pieces.back())
                                    : std::static_pointer_cast<stage::MovieClip>(stage::instantiate(movie->root));
    if (!clip)
        throw std::runtime_error("cannot show " + reference);
    return clip;
}

/// `moment` is "TICKS", "LABEL" or "LABEL+TICKS".
void show(host::HeadlessHost& host, const std::string& movies, const std::string& moment, const stage::Rect& box,
          double scale)
{
    // "walk+12" jumps to the label walk and runs 12 frames from there; "12" has no label and runs
    // 12 frames from the start.
    const auto pieces = platform::split(moment, "+");
    // Every picture starts from an empty stage and fresh clips, so no moment depends on the one
    // before.
    host.stage().removeAllChildren();
    for (const auto& reference : platform::split(movies, "+")) {
        const auto clip = open(reference);
        clip->setScale(scale);
        // Moves the box's top left corner to the stage's origin: with x 40 and scale 2 the clip
        // goes to -80.
        clip->setPosition(-box.x * scale, -box.y * scale);
        host.stage().addChild(clip);
        if (pieces.size() > 1 || !platform::canonicalNumber(moment))
            clip->gotoAndPlay(pieces.front());
    }
    // Runs once all clips are in place, so that stacked movies advance together.
    host.runFrames(platform::toInt(platform::toNumber(pieces.back())));
}

void makeStrip(const QCommandLineParser& parser)
{
    const QStringList words = parser.positionalArguments();
    const QStringList corners = parser.value("box").split(',');
    // At least the output, the movie and one moment.
    if (words.size() < 3 || corners.size() != 4)
        throw std::runtime_error("see --help");
    const stage::Rect box{corners[0].toDouble(), corners[1].toDouble(), corners[2].toDouble(), corners[3].toDouble()};
    const double scale = parser.value("scale").toDouble();

    // Declared before the host, and so removed only after the host that uses the folder is gone.
    const QTemporaryDir data;
    const host::HeadlessSetup setup{qRound(box.width * scale), qRound(box.height * scale),
                                    parser.value("assets").toStdString(), data.path().toStdString()};
    host::HeadlessHost host(setup);

    const int count = static_cast<int>(words.size()) - 2;
    // At least one column, as the next line divides by it, and no more than there are pictures,
    // which would leave empty room.
    const int columns = std::clamp(parser.value("columns").toInt(), 1, count);
    // Rounds up: 8 pictures in 6 columns take (8 + 5) / 6 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    // The last column and row have no gap after them: 6 pictures of width 320 take 6 * 324 - 4 =
    // 1940 pixels.
    platform::Image strip(columns * (setup.width + gap) - gap, rows * (setup.height + gap) - gap, gapColor);
    for (int index = 0; index < count; ++index) {
        show(host, words[1].toStdString(), words[index + 2].toStdString(), box, scale);
        // With 6 columns and pictures of 320 by 568, index 7 is column 1 of row 1, at 324, 572.
        strip.draw(host.paint(), index % columns * (setup.width + gap), index / columns * (setup.height + gap));
    }
    if (!host::savePng(strip, words[0].toStdString()))
        throw std::runtime_error("cannot write the picture");
}

}  // namespace

int main(int argc, char** argv)
{
    host::startQtOffscreen();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"assets", "The asset folder.", "DIR", "build/assets"},
        {"box", "The part of the movie to show.", "X,Y,W,H", "0,0,320,568"},
        {"scale", "Pixels to a design unit.", "N", "1"},
        {"columns", "Pictures to a row.", "N", "6"},
    });
    parser.addPositionalArgument("OUT.png", "The picture to write.");
    parser.addPositionalArgument("MOVIE", "A path or path#symbol; several, joined by +, are stacked.");
    parser.addPositionalArgument("MOMENT...", "TICKS from the start, LABEL, or LABEL+TICKS.");
    // Ends the program by itself for --help or an unknown option, so neither reaches the handler
    // below.
    parser.process(QStringList(argv, argv + argc));
    try {
        makeStrip(parser);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "wobbet-frames: " << error.what() << '\n';
        return 1;
    }
}
