// The bare page's reset of the index page: its order, a missing normal file,
// and the stored pictures that show until the first reset.
#include "IndexPageFixture.h"

namespace quirven::testing::index {
namespace {

// The reset loads its seven files in the order of the images; a file that
// cannot be read is named on standard error as its turn comes.
TEST_F(IndexPageTest, ResetLoadsTheSevenNormalFilesInOrder)
{
    for (const Emblem& emblem : Emblems)
        content.remove(emblem.normal);

    const QStringList lines = errorLinesOf([&] { moveTo(OtherBarePage); });

    ASSERT_EQ(lines.size(), std::size(Emblems)) << lines.join('\n').toStdString();
    for (std::size_t i = 0; i < std::size(Emblems); ++i) {
        SCOPED_TRACE(Emblems[i].normal);
        EXPECT_TRUE(lines[i].contains(QString::fromUtf8(Emblems[i].normal)))
            << lines[i].toStdString();
    }
    EXPECT_FALSE(programEnded);
}

class IndexResetWithMissingFile : public IndexPageTest, public ::testing::WithParamInterface<Emblem> {};

// The images before the missing one are replaced, and so (the program going
// on) are those after it; the missing one keeps what it showed.
TEST_P(IndexResetWithMissingFile, OnlyThatImageKeepsItsPicture)
{
    const Emblem& missing = GetParam();
    for (const Emblem& emblem : Emblems)
        moveOver(emblem.control);
    content.remove(missing.normal);

    const QStringList lines = errorLinesOf([&] { moveTo(OtherBarePage); });

    EXPECT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    for (const Emblem& emblem : Emblems) {
        SCOPED_TRACE(emblem.control);
        const bool isMissing = qstrcmp(emblem.control, missing.control) == 0;
        EXPECT_EQ(shown(emblem.control), file(isMissing ? emblem.hover : emblem.normal));
    }
    EXPECT_EQ(current().name(), std::string("Form3"));
    EXPECT_FALSE(programEnded);
}

INSTANTIATE_TEST_SUITE_P(Index, IndexResetWithMissingFile, ::testing::ValuesIn(Emblems), emblemName);

// Enters the index as a user does, from the cover's B3, with the pointer
// parked on the cover's bare page: no move has reached the index yet.
class IndexFirstVisit : public IndexPageBase {
protected:
    void SetUp() override
    {
        IndexPageBase::SetUp();
        content.writeButtons();
        start("Form1");
        moveTo(CoverBarePage);
        click("B3");
        ASSERT_EQ(current().name(), std::string("Form3"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(current().window()));
    }

    void expectStoredPictures(const char* except = "")
    {
        for (const Emblem& emblem : Emblems) {
            if (qstrcmp(emblem.control, except) == 0)
                continue;
            SCOPED_TRACE(emblem.control);
            EXPECT_EQ(shown(emblem.control), stored(emblem.stored));
        }
    }

    static constexpr QPoint CoverBarePage{700, 40};
};

TEST_F(IndexFirstVisit, StoredPicturesShowUntilTheFirstReset)
{
    expectStoredPictures();

    moveOver("E3");
    EXPECT_EQ(shown("E3"), file("Botones/EJE3B.bmp"));
    expectStoredPictures("E3");

    moveOver("Atras");
    expectStoredPictures("E3");

    moveTo(BarePage);
    for (const Emblem& emblem : Emblems) {
        SCOPED_TRACE(emblem.control);
        EXPECT_EQ(shown(emblem.control), file(emblem.normal));
    }
}

TEST_F(IndexFirstVisit, EveryVisitStartsFromTheStoredPictures)
{
    moveTo(BarePage);
    moveOver("E5");
    ASSERT_EQ(shown("E1"), file("Botones/EJE1A.bmp"));

    click("Menu");
    ASSERT_EQ(current().name(), std::string("Form1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(current().window()));
    moveTo(CoverBarePage);
    click("B3");
    ASSERT_EQ(current().name(), std::string("Form3"));

    expectStoredPictures();
}

TEST_F(IndexFirstVisit, ImageClickedBeforeAnyResetLeadsToItsPage)
{
    click("E4");
    EXPECT_EQ(current().name(), std::string("DOCS4"));
}

} // namespace
} // namespace quirven::testing::index
