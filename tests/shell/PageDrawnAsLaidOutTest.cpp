// On a screen with room for the page, every page is drawn exactly as laid
// out: the expected picture is composed here from the layout's places and the
// controls' own pictures and captions, without the page window.
#include "support/NavigatorTest.h"

#include "layouts/StoredPictures.h"
#include "movie/PixelDifference.h"
#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "shell/ControlFactory.h"

#include <QPainter>
#include <QScreen>

namespace quirven::testing {
namespace {

using layouts::ControlKind;
using shell::placeOf;

class PageDrawnAsLaidOut : public NavigatorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        content.writeButtons();
    }

    // Background and shapes, then the controls from the lowest up. A movie's
    // place is taken from the window as shown: what a movie shows is its own
    // matter.
    QImage composed(const QImage& shown)
    {
        const shell::Page& page = current();
        QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        if (page.layout().background)
            painter.drawImage(0, 0, layouts::storedPicture(page.layout().background));
        for (const auto& control : page.layout().controls) {
            if (control.kind == ControlKind::Shape)
                platform::Shape{control.shape == layouts::ShapeForm::Circle ? platform::Shape::Form::Circle
                                                                          : platform::Shape::Form::Rectangle,
                                placeOf(control), shell::toColor(control.fore), control.dashed}
                    .paint(painter);
        }
        for (auto control = page.layout().controls.rbegin(); control != page.layout().controls.rend(); ++control) {
            // Where the page's Load put it, in layout pixels (the navigation
            // row moves some buttons).
            const QWidget* widget = page.control(control->name);
            const QRect place = widget ? page.window()->layoutPlaceOf(*widget) : placeOf(*control);
            painter.save();
            painter.setClipRect(place);
            if (const auto* box = page.picture(control->name)) {
                painter.fillRect(place, shell::toColor(control->back));
                painter.drawImage(place.topLeft(), box->picture());
            } else if (const auto* label = page.label(control->name)) {
                painter.fillRect(place, shell::toColor(control->back));
                painter.setPen(label->foreColor());
                painter.setFont(label->font());
                painter.drawText(place, platform::Label::textFlags(), label->caption());
            } else if (control->kind == ControlKind::Movie) {
                painter.drawImage(place, shown, place);
            }
            painter.restore();
        }
        return expected;
    }
};

TEST_P(PageDrawnAsLaidOut, PixelForPixel)
{
    start(GetParam());
    platform::PageWindow& window = *current().window();
    ASSERT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    EXPECT_EQ(window.scale().factor(), 1.0);

    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = composed(shown);
    EXPECT_EQ(movie::test::differingPixels(shown, expected, 1), 0);
}

// The cover, the index with its shapes, a paper list with the navigation row
// moved by its Load, and a movie page.
INSTANTIATE_TEST_SUITE_P(Pages, PageDrawnAsLaidOut, ::testing::Values("Form1", "Form3", "Form4", "PRES2"));

} // namespace
} // namespace quirven::testing
