// Lays out text in Andika and turns it into drawings, so that lettering scales and is painted like any other art.
#pragma once

#include "render/Drawing.h"

#include <QCache>

namespace render {

struct SetText {
    std::shared_ptr<const Drawing> drawing;
    QRectF extent;  // of the lines
    QRectF caret;   // behind the last character
};

class Typesetter {
public:
    Typesetter();

    SetText set(const stage::TextBlock& block);

    static std::optional<std::string> linkAt(const stage::TextBlock& block, stage::Point point);
    static std::string plainText(const std::string& html);

private:
    QCache<std::size_t, SetText> recent;
};

}  // namespace render
