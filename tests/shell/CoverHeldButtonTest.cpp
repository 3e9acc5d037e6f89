#include "CoverTestSupport.h"

using quirven::testing::CoverTest;

namespace {

// With a mouse button held, Qt hands every move to whatever took the press;
// the cover's MouseMove handlers belong to what lies under the pointer.
struct HeldMove {
    const char* name;
    const char* pressOn;    // a control, or nullptr for the bare page
    const char* moveOver;   // a control, or nullptr for the bare page
    const char* watched;
    const char* expected;   // the image the watched button shows after the move
};

void PrintTo(const HeldMove& row, std::ostream* out)
{
    *out << row.name;
}

const HeldMove HeldMoves[] = {
    {"FromAButtonToTheBarePageResets", "B3", nullptr, "B3", "Botones/B1.bmp"},
    {"FromTheBarePageOntoAButtonHovers", nullptr, "B4", "B4", "Botones/B2.bmp"},
    {"FromAButtonOntoAnotherHoversTheOther", "B3", "B4", "B4", "Botones/B2.bmp"},
    {"FromTheLogoOntoAButtonHovers", "punto_logo", "Atras", "Atras", "Botones/A2.bmp"},
    {"FromACaptionOntoAButtonHovers", "Label4", "Menu", "Menu", "Botones/MENU2.bmp"},
    {"FromAButtonOntoACaptionResetsNothing", "B3", "Label4", "B3", "Botones/B2.bmp"},
    {"FromAButtonOntoTheLogoResetsNothing", "B6", "punto_logo", "B6", "Botones/B2.bmp"},
};

class CoverHeldButton : public CoverTest, public ::testing::WithParamInterface<HeldMove> {
protected:
    QPoint at(const char* control) { return control ? centreOf(control) : BarePage; }
};

TEST_P(CoverHeldButton, MovesGoToWhatIsUnderThePointer)
{
    const HeldMove& row = GetParam();
    moveTo(at(row.pressOn));
    pressAt(at(row.pressOn));
    moveTo(at(row.moveOver));
    EXPECT_EQ(shown(row.watched), image(row.expected));

    releaseAt(at(row.moveOver));
    // a press and a release over different places are no click
    EXPECT_STREQ(current().name(), "Form1");
    EXPECT_EQ(current().timesLoaded(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cover, CoverHeldButton, ::testing::ValuesIn(HeldMoves),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(CoverTest, AHeldButtonDraggedOffThePageGivesNoMoveToTheButtonThatTookThePress)
{
    pressAt(centreOf("B3"));
    moveTo(BarePage);
    moveTo({1100, 40});  // right of the window
    moveTo({-30, 300});  // left of it
    EXPECT_EQ(shown("B3"), image("Botones/B1.bmp"));
    releaseAt({-30, 300});
}

} // namespace
