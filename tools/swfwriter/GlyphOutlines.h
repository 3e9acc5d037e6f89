#pragma once

#include "swfwriter/SwfWriter.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainterPath;

namespace quirven::swfwriter {

// Glyph outlines taken from a Qt font at the format's em square of 1024,
// for embedding text as a font of the movie's own.
struct EmbeddedFont {
    std::vector<GlyphSpec> glyphs;
    std::vector<char16_t> codes; // glyph index -> character
    int indexOf(char16_t code) const;
};

EmbeddedFont embedGlyphs(const QString& characters, const QFont& face);
ShapeBuilder outlineOf(const QPainterPath& path);

// The glyph entries of one text run at `height` twips; also its width in twips.
std::vector<TextGlyph> layoutText(const QString& text, const EmbeddedFont& font, uint16_t height, int32_t* width = nullptr);

} // namespace quirven::swfwriter
