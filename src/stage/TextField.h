// Text on the display list: plain or HTML, and perhaps editable. A click on a link raises events::link; an editable
// field takes the focus when it is pressed and raises events::focusIn and events::focusOut.
#pragma once

#include "stage/DisplayObject.h"
#include "stage/Symbol.h"

#include <optional>

namespace stage {

class TextField final : public DisplayObject {
public:
    explicit TextField(TextSymbol symbol = {});

    void accept(Visitor& visitor) const override { visitor.visit(*this); }

    /// Without any markup.
    [[nodiscard]] std::string text() const;
    void setText(std::string text);
    void setHtmlText(std::string html);
    void setStyle(const TextStyle& style);

    /// From now on the box follows the text, keeping its top left corner, and its width too if the text wraps.
    void sizeToText();
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;

    [[nodiscard]] bool isEditable() const { return editable; }
    [[nodiscard]] const TextBlock& block() const { return content; }
    [[nodiscard]] std::optional<std::string> linkAt(Point local) const;
    [[nodiscard]] Rect localBounds() const override { return content.box; }

private:
    void refit();

    TextBlock content;
    bool editable;
    bool sizedToText = false;
};

}  // namespace stage
