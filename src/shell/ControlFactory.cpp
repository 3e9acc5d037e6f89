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

QFont layoutFont(const layouts::FontSpec& spec)
{
    QFont font(QString::fromUtf8(spec.family));
    // Sizes in pixels at the 96 dots per inch the layouts were drawn for, so
    // captions keep fitting their boxes on any screen.
    font.setPixelSize(qRound(spec.points * 96.0 / 72.0));
    font.setBold(spec.bold);
    // The free face standing in for Gill Sans joins "oe" into one letter by
    // default, which Spanish never does ("geoespacial").
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QCursor& HandCursor()
{
    static const QCursor hand =
        platform::makeTwoColourCursor(layouts::handCursorPicture(), layouts::HandCursorHotSpot);
    return hand;
}

namespace {

QRect placeOf(const ControlLayout& spec)
{
    return QRect(twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width),
                 twipsToPixels(spec.height));
}

void setPointer(QWidget& widget, layouts::Pointer pointer)
{
    // Children inherit their parent's cursor unless they set one.
    widget.setCursor(pointer == layouts::Pointer::Hand ? HandCursor() : QCursor(Qt::ArrowCursor));
}

QObject* buildPictureBox(const ControlLayout& spec, platform::PageWindow& window)
{
    auto* box = new platform::PictureBox(&window);
    box->setGeometry(placeOf(spec));
    box->setBackColor(toColor(spec.back));
    if (spec.picture)
        box->setPicture(layouts::storedPicture(spec.picture));
    setPointer(*box, spec.pointer);
    return box;
}

QObject* buildLabel(const ControlLayout& spec, platform::PageWindow& window)
{
    auto* label = new platform::Label(&window);
    label->setGeometry(placeOf(spec));
    label->setFont(layoutFont(spec.font));
    label->setForeColor(toColor(spec.fore));
    label->setBackColor(toColor(spec.back));
    label->setCaption(QString::fromUtf8(spec.caption ? spec.caption : ""));
    setPointer(*label, spec.pointer);
    return label;
}

QObject* buildMovie(const ControlLayout& spec, platform::PageWindow& window)
{
    const auto settings = spec.movie == layouts::MovieSettingsKind::Cover ? movie::MovieSettings::cover()
                                                                           : movie::MovieSettings::page();
    auto* control = new movie::MovieControl(settings, &window);
    control->setGeometry(placeOf(spec));
    control->setPathResolver(platform::resolveContentPath);
    control->setCursor(Qt::ArrowCursor);
    return control;
}

} // namespace

QObject* buildControl(const ControlLayout& spec, platform::PageWindow& window)
{
    switch (spec.kind) {
    case ControlKind::PictureBox:
        return buildPictureBox(spec, window);
    case ControlKind::Label:
        return buildLabel(spec, window);
    case ControlKind::Movie:
        return buildMovie(spec, window);
    case ControlKind::Timer:
        return new platform::Timer(spec.interval, &window);
    case ControlKind::Shape:
        window.addShape({spec.shape == layouts::ShapeForm::Circle ? platform::Shape::Form::Circle
                                                                   : platform::Shape::Form::Rectangle,
                         placeOf(spec), toColor(spec.fore), spec.dashed});
        return nullptr;
    }
    return nullptr;
}

} // namespace quirven::shell
