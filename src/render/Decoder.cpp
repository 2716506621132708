#include "render/Decoder.h"

#include "platform/Text.h"
#include "platform/Xml.h"
#include "render/Recorder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <numeric>
#include <set>

namespace render {

using platform::Failure;
using Decoded = platform::Result<std::shared_ptr<const stage::Picture>>;

namespace {

constexpr int longestSide = 4096;      // pixels
constexpr double farthestReach = 1e6;  // units
constexpr double mostDashes = 1000;

/// The first element that is not plain geometry. Others could make the SVG library read files or run timers.
std::string foreignElement(const platform::XmlElement& element)
{
    static const std::set<std::string> geometry{
        "svg",    "g",       "defs", "use",      "title",   "desc",           "path",           "rect",
        "circle", "ellipse", "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop",
    };
    if (!geometry.contains(element.name()))
        return element.name();
    for (const auto& child : element.children()) {
        if (auto found = foreignElement(child); !found.empty())
            return found;
    }
    return "";
}

/// At most this many: a curve is no longer than the line through its control points.
double dashCount(const Stroke& stroke)
{
    const auto pattern = stroke.pen.dashPattern();
    if (pattern.empty())
        return 0;
    double length = 0;
    for (int index = 1; index < stroke.path.elementCount(); ++index)
        length += QLineF(stroke.path.elementAt(index - 1), stroke.path.elementAt(index)).length();
    double period = 0;  // pen widths
    for (const double part : pattern)
        period += std::max(part, 0.0);
    return length / (period * stroke.pen.widthF()) * static_cast<double>(pattern.size()) / 2;
}

Decoded decodeSvg(const std::string& bytes)
{
    const auto root = platform::XmlElement::parse(bytes);
    if (!root)
        return Failure{root.error()};
    if (const auto foreign = foreignElement(*root); !foreign.empty())
        return Failure{"an SVG may not hold <" + foreign + ">"};
    if (platform::contains(bytes, "<?xml-stylesheet") || platform::contains(bytes, "<!ENTITY"))
        return Failure{"an SVG may not name a style sheet or declare entities"};

    QSvgRenderer svg(QByteArray::fromStdString(bytes));
    if (root->attribute("viewBox").empty() || !svg.isValid() || svg.viewBoxF().isEmpty())
        return Failure{"not an SVG with a viewBox"};
    auto strokes = record([&svg](QPainter& painter) { svg.render(&painter, svg.viewBoxF()); });
    if (!(std::transform_reduce(strokes.begin(), strokes.end(), 0.0, std::plus(), dashCount) <= mostDashes))
        return Failure{"the drawing has too many dashes"};
    const auto drawing = std::make_shared<Drawing>(std::move(strokes));
    const stage::Rect bounds = drawing->bounds();
    if (!(std::abs(bounds.x) + std::abs(bounds.y) + bounds.width + bounds.height < farthestReach))
        return Failure{"the drawing is absurdly large"};
    return {drawing};
}

Decoded decodePixels(const std::string& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (reader.size().width() > longestSide || reader.size().height() > longestSide)
        return Failure{"the picture is absurdly large"};
    QImage pixels = reader.read();
    if (pixels.isNull())
        return Failure{reader.errorString().toStdString()};
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return {std::make_shared<Drawing>(std::move(pixels))};
}

Decoded decodeAny(const std::string& bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return decodePixels(bytes, "png");
    if (bytes.starts_with("\xff\xd8"))
        return decodePixels(bytes, "jpeg");
    return decodeSvg(bytes);
}

}  // namespace

Decoded Decoder::decode(const std::string& bytes)
{
    const std::size_t key = std::hash<std::string>()(bytes);
    const std::lock_guard lock(mutex);
    if (auto picture = known[key].lock())
        return picture;
    auto decoded = decodeAny(bytes);
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    if (decoded)
        known[key] = *decoded;
    return decoded;
}

}  // namespace render
