/*
 * Turns one stored control layout into a live object on a page window. Picture boxes, labels and
 * movie players are created as children of the window and placed at their layout rectangle,
 * converted from twips. Each then takes its colours, font, caption, picture and pointer from the
 * layout. Timers become window-owned QObjects, and shapes are handed to the window to paint, so a
 * shape gives no object.
 */
#include "shell/ControlFactory.h"

#include "layouts/StoredPictures.h"
#include "movie/MovieControl.h"
#include "platform/ContentPath.h"
#include "platform/Cursors.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

namespace quirven::shell {

using layouts::ControlKind;
using layouts::ControlLayout;
using platform::twipsToPixels;

QColor toColor(layouts::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont layoutFont(const layouts::FontSpec& face)
{
    QFont font(QString::fromUtf8(face.family));
    // Sizes in pixels at the 96 dots per inch the layouts were drawn for, so
    // captions keep fitting their boxes on any screen.
    font.setPixelSize(qRound(face.points * 96.0 / 72.0));
    font.setBold(face.bold);
    // The free face standing in for Gill Sans joins "oe" into one letter by
    // default, which Spanish never does ("geoespacial").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QCursor& HandCursor()
{
    // Built on the first call and shared by every hand-pointer control after it.
    static const QCursor hand =
        platform::makeTwoColourCursor(layouts::handCursorPicture(), layouts::HandCursorHotSpot);
    return hand;
}

QRect placeOf(const ControlLayout& control)
{
    // Each twip value rounds to the nearest pixel: a left edge of 1500 twips becomes (1500 + 7) /
    // 15 = 100.
    return QRect(twipsToPixels(control.left), twipsToPixels(control.top), twipsToPixels(control.width),
                 twipsToPixels(control.height));
}

namespace {

void setPointer(QWidget& widget, layouts::Pointer pointer)
{
    // Children inherit their parent's cursor unless they set one.
    widget.setCursor(pointer == layouts::Pointer::Hand ? HandCursor() : QCursor(Qt::ArrowCursor));
}

QObject* buildPictureBox(const ControlLayout& control, platform::PageWindow& window)
{
    auto* box = new platform::PictureBox(&window);
    window.placeControl(*box, placeOf(control));
    box->setBackColor(toColor(control.back));
    // A layout with no stored picture leaves the box showing only its back colour.
    if (control.picture)
        box->setPicture(layouts::storedPicture(control.picture));
    setPointer(*box, control.pointer);
    return box;
}

QObject* buildLabel(const ControlLayout& control, platform::PageWindow& window)
{
    auto* label = new platform::Label(&window);
    window.placeControl(*label, placeOf(control));
    label->setFont(layoutFont(control.font));
    label->setForeColor(toColor(control.fore));
    label->setBackColor(toColor(control.back));
    // A missing caption becomes an empty one instead of a null pointer being read.
    label->setCaption(QString::fromUtf8(control.caption ? control.caption : ""));
    setPointer(*label, control.pointer);
    return label;
}

// The stored texts become the control's own types here, once.
movie::MovieSettings movieSettings(const layouts::MovieControlSettings& stored)
{
    return {.windowMode = movie::windowModeNamed(stored.wmode),
            .quality = movie::qualityNamed(stored.quality),
            .loop = stored.loop,
            .menu = stored.menu};
}

QObject* buildMovie(const ControlLayout& control, platform::PageWindow& window)
{
    auto* player = new movie::MovieControl(movieSettings(*control.movie), &window);
    window.placeControl(*player, placeOf(control));
    // Movie file paths given to the player later are resolved like every other content path.
    player->setPathResolver(platform::resolveContentPath);
    // Set explicitly so the player shows an arrow whatever cursor its parent window carries.
    player->setCursor(Qt::ArrowCursor);
    return player;
}

} // namespace

QObject* buildControl(const ControlLayout& control, platform::PageWindow& window)
{
    switch (control.kind) {
    case ControlKind::PictureBox:
        return buildPictureBox(control, window);
    case ControlKind::Label:
        return buildLabel(control, window);
    case ControlKind::Movie:
        return buildMovie(control, window);
    case ControlKind::Timer:
        // A timer is no widget: it is not placed, and as a child of the window it is destroyed
        // with it.
        return new platform::Timer(control.interval, &window);
    case ControlKind::Shape:
        window.addShape({control.shape == layouts::ShapeForm::Circle ? platform::Shape::Form::Circle
                                                                   : platform::Shape::Form::Rectangle,
                         placeOf(control), toColor(control.fore), control.dashed});
        // The shape lives in the window's own list, so the page gets no named object for it.
        return nullptr;
    }
    // Reached only for a kind value outside the listed enumerators.
    return nullptr;
}

} // namespace quirven::shell
