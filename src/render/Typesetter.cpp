/*
 * Lays out text blocks with Qt's rich text engine and records how they are painted, so that a text
 * becomes a Drawing plus two rectangles. Layout does the shared work: it fills a document, breaks
 * its lines at smaller and smaller scales until they fit, and keeps the map from document to box.
 * Typesetter::set remembers finished texts under a hash of the block, while linkAt lays the block
 * out again. All markup passes through tamed before Qt parses it.
 */
#include "render/Typesetter.h"

#include "render/Conversions.h"
#include "render/Recorder.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace render {

using stage::Alignment;
using stage::TextBlock;

namespace {

constexpr int textsRemembered = 200;
constexpr double lineHeight = 1.25;  // ems; the font's own leaves room for stacked accents, and looks loose
constexpr double caretWidth = 0.08;  // ems
constexpr double shrinkStep = 0.92;
constexpr double smallestShrink = 0.3;
constexpr int mostTags = 1000;

/// A few nested tables, or thousands of nested tags, take minutes to lay out. Such tags give way to a space.
QString tamed(const std::string& html)
{
    // The parser would also read a name that is quoted, or spelt with entities.
    static const QRegularExpression ofTable(R"((*UCP)(?i)^<\s*(t(able|r|d|h)\b|["']|\w*&))");
    const auto pieces = QString::fromStdString(html).split('<');
    QString kept = pieces.front();
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        const QString piece = '<' + pieces[index];
        const bool dropped = index > mostTags || piece.contains(ofTable);
        // Only the tag goes and its text stays, so two cells holding One and Two still read as two
        // words. Without a closing bracket, indexOf gives -1 and just the opening bracket is cut.
        kept += dropped ? ' ' + piece.sliced(std::max<qsizetype>(piece.indexOf('>'), 0) + 1) : piece;
    }
    return kept;
}

/// Markup comes from downloaded files, so whatever it names is not fetched.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override
    {
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

// Relies on the enumerators counting 0, 1, 2: of 80 spare units, 0, 40 or 80 go before the text.
double shareOf(Alignment alignment)
{
    return static_cast<double>(alignment) / 2;
}

/// A text broken into lines, and the map that puts those into its box.
class Layout {
public:
    explicit Layout(const TextBlock& block)
    {
        fill(block);
        const stage::Rect& box = block.box;
        double scale = 1;
        // breakLines comes first in the condition because it also sets the document's width, which
        // leaves the lines broken for the final scale. The scales run 1, 0.92, 0.8464 and so on;
        // the fifteenth step gives about 0.286, which is kept whether or not the text fits.
        while (!breakLines(block, scale) && block.style.shrink && scale > smallestShrink)
            scale *= shrinkStep;
        const QSizeF size = document.size() * scale;
        toBox.translate(box.x + (box.width - size.width()) * shareOf(block.style.align),
                        box.y + (box.height - size.height()) * shareOf(block.style.verticalAlign));
        // QTransform applies the latest step first: points are scaled, then moved, so the shift
        // above is in box units.
        toBox.scale(scale, scale);
    }

    SealedDocument document;
    QTransform toBox;

private:
    void fill(const TextBlock& block)
    {
        QFont font("Andika");
        font.setPixelSize(qRound(block.style.size));
        font.setBold(block.style.bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setUndoRedoEnabled(false);

        constexpr std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        QTextOption option(alignments.at(static_cast<std::size_t>(block.style.align)));
        option.setUseDesignMetrics(true);
        option.setWrapMode(block.style.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        document.setDefaultTextOption(option);

        if (block.html)
            document.setHtml(tamed(block.text));
        else
            document.setPlainText(QString::fromStdString(block.text));
        QTextBlockFormat spacing;
        // A fixed height makes all lines equal, which typeset relies on to place the caret. It is
        // merged after the text is set, since setting the text replaces the blocks; merging leaves
        // their other formats alone.
        spacing.setLineHeight(block.style.size * lineHeight, QTextBlockFormat::FixedHeight);
        QTextCursor everything(&document);
        everything.select(QTextCursor::Document);
        everything.mergeBlockFormat(spacing);
    }

    /// Returns whether the lines fit the box at that scale.
    bool breakLines(const TextBlock& block, double scale)
    {
        // The document is unscaled, so a box 276 wide at scale 0.92 allows lines of 300. Without
        // wrapping, the document becomes as wide as its longest line, so that shorter ones can be
        // aligned against it.
        document.setTextWidth(block.style.wrap ? block.box.width / scale : document.idealWidth());
        return document.idealWidth() * scale <= block.box.width && document.size().height() * scale <= block.box.height;
    }
};

// Whatever changes the look of a text must be hashed here, or a block that differs in that alone
// gets the drawing remembered for another.
std::size_t keyOf(const TextBlock& block)
{
    const auto& style = block.style;
    return qHashMulti(std::hash<std::string>()(block.text), block.box.x, block.box.y, block.box.width, block.box.height,
                      block.html, style.size, style.bold, style.color, static_cast<int>(style.align),
                      static_cast<int>(style.verticalAlign), style.wrap, style.shrink, style.outlineColor,
                      style.outlineWidth);
}

std::vector<Stroke> strokesOf(const Layout& layout, const stage::TextStyle& style)
{
    auto strokes = record([&](QPainter& painter) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, QColor::fromRgba(style.color));
        painter.setTransform(layout.toBox);
        layout.document.documentLayout()->draw(&painter, context);
    });
    if (style.outlineWidth <= 0)
        return strokes;
    auto outlined = strokes;
    for (auto& stroke : outlined) {
        stroke.fill = QBrush();
        // Half of a pen's width falls inside the letter, so an outline of 3 needs a pen of 6.
        stroke.pen = QPen(QColor::fromRgba(style.outlineColor), 2 * style.outlineWidth, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin);
    }
    // The fills come after all outlines, covering their inner halves and keeping one letter's
    // outline off its neighbour.
    outlined.insert(outlined.end(), strokes.begin(), strokes.end());
    return outlined;
}

SetText typeset(const TextBlock& block)
{
    const Layout layout(block);
    const auto& document = layout.document;
    const double width = document.idealWidth();
    const double height = document.size().height();
    const QRectF lines((document.size().width() - width) * shareOf(block.style.align), 0, width, height);

    const QTextLayout* last = document.lastBlock().layout();
    const double end = last->lineCount() > 0 ? last->lineAt(last->lineCount() - 1).naturalTextRect().right() : 0;
    const double em = block.style.size;
    // At a size of 50 the caret stands 4 behind the text and is 4 wide and 62.5 high, level with
    // the last line.
    const QRectF caret(end + em * caretWidth, height - em * lineHeight, em * caretWidth, em * lineHeight);
    return {std::make_shared<Drawing>(strokesOf(layout, block.style)), layout.toBox.mapRect(lines),
            layout.toBox.mapRect(caret)};
}

}  // namespace

Typesetter::Typesetter()
    : recent(textsRemembered)
{
}

SetText Typesetter::set(const TextBlock& block)
{
    const std::size_t key = keyOf(block);
    if (const SetText* known = recent[key])
        return *known;
    SetText text = typeset(block);
    // The cache owns this copy and may delete it, so the caller gets its own, which shares the
    // drawing.
    recent.insert(key, new SetText(text));
    return text;
}

std::optional<std::string> Typesetter::linkAt(const TextBlock& block, stage::Point point)
{
    const Layout layout(block);
    const QString link =
        layout.document.documentLayout()->anchorAt(layout.toBox.inverted().map(QPointF(point.x, point.y)));
    return link.isEmpty() ? std::nullopt : std::optional(link.toStdString());
}

std::string Typesetter::plainText(const std::string& html)
{
    SealedDocument document;
    document.setHtml(tamed(html));
    return document.toPlainText().toStdString();
}

}  // namespace render
