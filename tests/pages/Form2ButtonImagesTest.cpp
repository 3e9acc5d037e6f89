/*
 * Tests Form2's three button pictures, which Load reads from the content folder's Botones files
 * every time the page is shown, and which moving over Atras swaps for A2 read again from disk. The
 * fixture adds helpers: one reads a file's picture, one reads what a control shows now, one
 * overwrites a file with a plain colour and one reads raw bytes. A parameterised subclass damages
 * one button file before the first show. The button must then keep its layout's stored picture,
 * with exactly one error line, while the other buttons still load.
 */
#include "MoviePageTest.h"

#include "layouts/StoredPictures.h"
#include "make-content/ButtonImages.h"
#include "make-content/SampleMovies.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/Page.h"

#include <QFile>
#include <QImage>
#include <QStringList>

using quirven::testing::MoviePageTest;

namespace {

// Built on MoviePageTest, whose SetUp writes the full set of button images, so each test starts
// with every Botones file in place.
class Form2Buttons : public MoviePageTest {
protected:
    // Decodes the file with the program's own picture loader, so comparisons use the same decoding
    // as the page; the file must exist and decode.
    QImage image(const char* file) { return *quirven::platform::LoadPicture(content.path(file)); }
    // The picture the named control of the current page shows at this moment.
    QImage shown(const char* control) { return current().picture(control)->picture(); }

    // Overwrites a file with a 46 x 46 bitmap of one colour, so a later show or hover can be
    // recognised by the colour at pixel (10, 10).
    void writePlain(const char* file, QColor colour)
    {
        ASSERT_TRUE(quirven::content::writePlainBmp(content.path(file), QSize(46, 46), colour));
    }

    // Raw bytes of a content file, used to make a cut-short copy of it.
    QByteArray bytesOf(const char* file)
    {
        QFile in(content.path(file));
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

    // The program's own error lines, without whatever Qt itself prints.
};

// After the first show MENU1 is rewritten in dark cyan; going to PRES2 and back runs Load again,
// and Menu must then show the new file, not the picture kept from the first show.
TEST_F(Form2Buttons, LoadShowsTheButtonImagesReadAfreshOnEveryShow)
{
    showAndPark("Form2");
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    EXPECT_EQ(shown("Atras"), image("Botones/A1.bmp"));
    EXPECT_EQ(shown("ADELANTE"), image("Botones/AD1.bmp"));

    // Written only after the page is up, so just a later Load can pick it up.
    writePlain("Botones/MENU1.bmp", Qt::darkCyan);
    click("ADELANTE");
    click("Atras");
    ASSERT_STREQ(current().name(), "Form2");
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    EXPECT_EQ(shown("Menu").pixelColor(10, 10), QColor(Qt::darkCyan));
}

// Hovering Atras shows A2, and A2 stays after the pointer goes to bare page and over the other
// buttons, which keep their normal pictures; only leaving the page and coming back restores A1.
TEST_F(Form2Buttons, AtrasShowsTheHoverImageUntilThePageIsLeft)
{
    showAndPark("Form2");
    moveOver("Atras");
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));

    moveTo(BarePage);
    moveOver("Menu");
    moveOver("ADELANTE");
    EXPECT_EQ(shown("Atras"), image("Botones/A2.bmp"));
    EXPECT_EQ(shown("Menu"), image("Botones/MENU1.bmp"));
    EXPECT_EQ(shown("ADELANTE"), image("Botones/AD1.bmp"));

    click("ADELANTE");
    click("Atras");
    ASSERT_STREQ(current().name(), "Form2");
    EXPECT_EQ(shown("Atras"), image("Botones/A1.bmp"));
}

// The hover picture is read on each move over Atras, even a move inside the button: the second
// move, 3 and 2 pixels off the centre, must show the blue rewrite.
TEST_F(Form2Buttons, EveryMoveOverAtrasReadsTheHoverImageAgain)
{
    showAndPark("Form2");
    writePlain("Botones/A2.bmp", Qt::red);
    moveOver("Atras");
    EXPECT_EQ(shown("Atras").pixelColor(10, 10), QColor(Qt::red));

    writePlain("Botones/A2.bmp", Qt::blue);
    moveTo(centreOf("Atras") + QPoint(3, 2));
    EXPECT_EQ(shown("Atras").pixelColor(10, 10), QColor(Qt::blue));
}

// With A2 gone, two entries into Atras and one move inside it give a single error line naming
// A2.bmp; Atras keeps A1, the program goes on, and a click still leads to QUIRVEN.
TEST_F(Form2Buttons, MissingHoverImageKeepsThePictureWithOneErrorLine)
{
    content.remove("Botones/A2.bmp");
    showAndPark("Form2");

    const QStringList errors = errorLinesOf([&] {
        moveOver("Atras");
        moveTo(centreOf("Atras") + QPoint(3, 2));
        moveTo(BarePage);
        moveOver("Atras");
    });

    EXPECT_EQ(shown("Atras"), image("Botones/A1.bmp"));
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.front().contains("A2.bmp"));
    EXPECT_FALSE(programEnded);

    click("Atras");
    EXPECT_STREQ(current().name(), "QUIRVEN");
}

// One damaged file per row: the file, the control that shows it, the stored picture the layout
// gives that control, and the kind of damage.
struct BadImage {
    const char* file;
    const char* control;
    const char* storedPicture;
    enum { Missing, Truncated, NotABmp } damage;
};

// The damage prints as its enum number: 0 missing, 1 truncated, 2 not a BMP.
void PrintTo(const BadImage& row, std::ostream* out)
{
    *out << row.file << " damage " << row.damage;
}

class Form2BadImage : public Form2Buttons, public ::testing::WithParamInterface<BadImage> {};

// The button keeps the picture of its layout; the rest of Load goes on.
TEST_P(Form2BadImage, ButtonKeepsItsStoredPictureAndLoadGoesOn)
{
    const BadImage& row = GetParam();
    // The damage is done before Form2 is first shown, so the first Load already meets the bad
    // file.
    switch (row.damage) {
    case BadImage::Missing:
        content.remove(row.file);
        break;
    case BadImage::Truncated:
        // Keeps only the first 200 bytes of the real file, cutting the picture short.
        content.write(row.file, bytesOf(row.file).left(200));
        break;
    case BadImage::NotABmp:
        content.write(row.file, "GIF89a this is no bitmap");
        break;
    }

    // The page's movie is there: the one bad file is the image.
    quirven::content::writeSampleMovies(content.root());
    // Only the first show is captured, so the single expected line comes from that one Load.
    const QStringList errors = errorLinesOf([&] { showAndPark("Form2"); });

    EXPECT_EQ(shown(row.control), quirven::layouts::storedPicture(row.storedPicture));
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    // The line must name the file by its last path part, e.g. "MENU1.bmp" for "Botones/MENU1.bmp".
    EXPECT_TRUE(errors.front().contains(QString::fromUtf8(row.file).section('/', -1)));
    EXPECT_FALSE(programEnded);

    const std::pair<const char*, const char*> loaded[] = {
        {"Menu", "Botones/MENU1.bmp"}, {"Atras", "Botones/A1.bmp"}, {"ADELANTE", "Botones/AD1.bmp"}};
    // The two buttons whose files are whole must still show them, so Load went past the bad one.
    for (const auto& [control, file] : loaded) {
        if (qstrcmp(control, row.control) != 0) {
            EXPECT_EQ(shown(control), image(file)) << control;
        }
    }
}

// Three rows, each damaging a different button file in a different way.
INSTANTIATE_TEST_SUITE_P(Files, Form2BadImage,
                         ::testing::Values(BadImage{"Botones/MENU1.bmp", "Menu", "nav-menu", BadImage::Missing},
                                           BadImage{"Botones/A1.bmp", "Atras", "nav-atras", BadImage::Truncated},
                                           BadImage{"Botones/AD1.bmp", "ADELANTE", "nav-adelante",
                                                    BadImage::NotABmp}));

} // namespace
