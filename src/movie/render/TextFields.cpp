/*
 * Draws a text field's initial text through drawTextWithQt, with the command's transform and
 * color. HTML text is reduced to plain text first. The font is the one the field's font id names,
 * or else its font class, and the three underscore names pick a generic style hint instead. The
 * text goes in the field's bounds, shrunk by the gutter and the field's margins.
 */
#include "movie/render/TextFields.h"

#include <QFont>
#include <QTextDocument>

namespace quirven::movie {

void drawTextField(const Surface& surface, const DrawCommand& cmd, const Movie& movie)
{
    const EditTextCharacter& field = *cmd.editText;
    QString text = QString::fromUtf8(field.initialText.c_str());
    // Parsing as HTML and taking the plain text drops all markup and styling, so only the words
    // are drawn.
    if (field.html) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (text.isEmpty())
        return;
    TextFieldLook look;
    QString family = QString::fromUtf8(field.fontClass.c_str());
    // A font id that names nothing, or names a character that is not a font, leaves the font class
    // as the family.
    if (field.hasFont)
        if (const Character* c = movie.character(field.fontId))
            if (const auto* font = std::get_if<FontCharacter>(c))
                family = QString::fromUtf8(font->name.c_str());
    look.styleHint = QFont::AnyStyle;
    if (family == QLatin1String("_sans"))
        look.styleHint = QFont::SansSerif;
    else if (family == QLatin1String("_serif"))
        look.styleHint = QFont::Serif;
    else if (family == QLatin1String("_typewriter"))
        look.styleHint = QFont::TypeWriter;
    else
        look.family = family;
    // A zero or negative height still gives a drawable size of 1.
    look.pixelSize = std::max(1, int(field.height));
    // Text fields keep a two-pixel gutter inside their bounds.
    constexpr int gutter = 40;
    // Each side's margin adds to the gutter on that side: left 0 with leftMargin 10 puts the box's
    // left edge at 50.
    look.box = field.bounds.toQRectF().adjusted(gutter + field.leftMargin, gutter, -gutter - field.rightMargin, -gutter);
    look.flags = Qt::AlignTop;
    switch (field.align) {
    case EditTextCharacter::Align::Left: look.flags |= Qt::AlignLeft; break;
    case EditTextCharacter::Align::Right: look.flags |= Qt::AlignRight; break;
    case EditTextCharacter::Align::Center: look.flags |= Qt::AlignHCenter; break;
    case EditTextCharacter::Align::Justify: look.flags |= Qt::AlignJustify; break;
    }
    if (field.wordWrap)
        look.flags |= Qt::TextWordWrap;
    drawTextWithQt(surface, text, look, cmd.transform, cmd.color);
}

} // namespace quirven::movie
