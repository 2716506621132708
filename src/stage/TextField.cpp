#include "stage/TextField.h"

#include "stage/Graphics.h"
#include "stage/Stage.h"

namespace stage {

TextField::TextField(TextSymbol symbol)
    : content(std::move(symbol.block))
    , editable(symbol.editable)
{
}

std::string TextField::text() const
{
    return content.html ? current().graphics().plainText(content.text) : content.text;
}

void TextField::setText(std::string text)
{
    content.text = std::move(text);
    content.html = false;
    refit();
}

void TextField::setHtmlText(std::string html)
{
    content.text = std::move(html);
    content.html = true;
    refit();
}

void TextField::setStyle(const TextStyle& style)
{
    content.style = style;
    refit();
}

void TextField::sizeToText()
{
    sizedToText = true;
    refit();
}

double TextField::textWidth() const
{
    return current().graphics().measure(content).width;
}

double TextField::textHeight() const
{
    return current().graphics().measure(content).height;
}

std::optional<std::string> TextField::linkAt(Point local) const
{
    return content.html ? current().graphics().linkAt(content, local) : std::nullopt;
}

void TextField::refit()
{
    if (!sizedToText)
        return;
    content.style.shrink = false;
    const Rect needed = current().graphics().measure(content);
    content.box.height = needed.height;
    if (!content.style.wrap)
        content.box.width = needed.width;
}

}  // namespace stage
