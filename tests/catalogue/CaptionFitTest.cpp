/*
 * Checks that every label caption on the cover and on each list page fits its fixed box once
 * wrapped in the font the layout fonts map to. layoutsWithCaptions collects the cover layout and
 * each paper list's layout under its page name. The test walks their label controls and turns each
 * box from twips to pixels. It then asks QFontMetrics for the rectangle the caption needs under
 * the label's own text flags and expects that rectangle to lie inside the box.
 */
#include "layouts/CoverLayout.h"
#include "layouts/PaperListLayout.h"
#include "layouts/PaperTables.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "shell/ControlFactory.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace quirven::testing::lists {
namespace {

struct NamedLayout {
    const char* page;
    const layouts::PageLayout* layout;
};

std::vector<NamedLayout> layoutsWithCaptions()
{
    // The cover goes first, under its page name Form1; each list page follows under the page name
    // its list records.
    std::vector<NamedLayout> all{{"Form1", &layouts::coverLayout()}};
    for (const layouts::NamedPaperList& list : layouts::paperLists())
        all.push_back({list.page, &layouts::pageLayoutOf(list.list())});
    return all;
}

// The layouts were measured in Gill Sans MT; here it is mapped to a free
// face, and every caption must still fit its fixed box once wrapped.
TEST(CaptionFit, EveryLabelOfTheCoverAndTheListPagesFitsItsBox)
{
    const QFontInfo mapped(shell::layoutFont(layouts::TitleFont));
    // If the mapping falls back to some other face, the measurements below no longer test the face
    // the captions were fitted in.
    EXPECT_EQ(mapped.family(), QStringLiteral("Gillius ADF")) << "the face the captions were fitted in";

    int measured = 0;
    for (const NamedLayout& named : layoutsWithCaptions()) {
        for (const layouts::ControlLayout& control : named.layout->controls) {
            if (control.kind != layouts::ControlKind::Label)
                continue;
            SCOPED_TRACE(std::string(named.page) + " " + control.name);
            using platform::twipsToPixels;
            // The box sits at the origin, so the bounding rectangle, which is placed by the flags'
            // alignment, must lie wholly inside it, not merely be smaller.
            const QRect box(0, 0, twipsToPixels(control.width), twipsToPixels(control.height));
            const QString caption = QString::fromUtf8(control.caption);
            const QRect needed = QFontMetrics(shell::layoutFont(control.font))
                                     .boundingRect(box, platform::Label::textFlags(), caption);
            EXPECT_TRUE(box.contains(needed)) << caption.toStdString() << " needs " << needed.width() << " x "
                                              << needed.height() << " in " << box.width() << " x "
                                              << box.height();
            ++measured;
        }
    }
    // Guards against an empty walk, which would let the test pass without measuring anything.
    EXPECT_GT(measured, 0);
}

} // namespace
} // namespace quirven::testing::lists
