/*
 * Tests resolveContentPath, which turns a path built with backslashes into one with slashes. It
 * matches each folder and file name against the disk regardless of letter case and Unicode
 * normalisation, and from the first part that cannot be found it keeps the rest as built. Other
 * tests cover the single error line when no content folder lies beside the program, and AppFolder
 * itself.
 */
#include "support/ContentFolder.h"

#include "platform/ContentPath.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using quirven::platform::resolveContentPath;

namespace {

TEST(ContentPath, BackslashPathsFindFilesInAnyLetterCase)
{
    // A fresh folder with its own root, holding only what the test writes.
    quirven::testing::ContentFolder content;
    content.write("botones/b1.BMP", "x");
    content.write("SWF/QUIRVEN.swf", "x");
    const QString root = content.root();

    const struct {
        QString asBuilt;
        QString found;
    } cases[] = {
        {root + "\\Botones\\B1.bmp", root + "/botones/b1.BMP"},
        {root + "\\SWF\\QUIRVEN.swf", root + "/SWF/QUIRVEN.swf"},
        {root + "\\swf\\quirven.SWF", root + "/SWF/QUIRVEN.swf"},
        // nothing to match: the path stays as built, with slashes
        {root + "\\pdf\\E1\\missing.pdf", root + "/pdf/E1/missing.pdf"},
        // the part found as it is on disk, the rest as built
        {root + "\\Botones\\B9.bmp", root + "/botones/B9.bmp"},
        {root + "\\BOTONES\\Viejos\\B1.bmp", root + "/botones/Viejos/B1.bmp"},
    };
    // Each built path must resolve to the spelling found on disk, e.g. "\Botones\B1.bmp" to
    // "/botones/b1.BMP".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asBuilt.toStdString());
        EXPECT_EQ(resolveContentPath(c.asBuilt), c.found);
    }
}

// "Araújo" composed, as the pages build it, and decomposed, as some systems
// store it; "Ñ" likewise, in folder and file names at every level.
const QString Composed = QString::fromUtf8("pdf/E3/Ara\u00fajo/\u00d1and\u00fa.pdf");
// Each accented letter written as its base letter followed by a combining mark.
const QString Decomposed = QString::fromUtf8("pdf/E3/Arau\u0301jo/N\u0303andu\u0301.pdf");

QString builtPath(const QString& root, const QString& relative)
{
    // Only the relative part gets backslashes; the root keeps its own slashes, e.g. root +
    // "\pdf\E3\...".
    return root + '\\' + QString(relative).replace('/', '\\');
}

// Each case uses a new folder: the stored form differs from the asked one, and the third case also
// changes the case.
TEST(ContentPath, NamesMatchInAnyNormalisationFormAndCase)
{
    const struct {
        QString stored;
        QString asked;
    } cases[] = {
        {Decomposed, Composed},
        {Composed, Decomposed},
        {Decomposed, Composed.toUpper()},
    };
    // The result must be the path as stored, whichever form was asked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        quirven::testing::ContentFolder content;
        content.write(c.stored, "%PDF");
        EXPECT_EQ(resolveContentPath(builtPath(content.root(), c.asked)), content.path(c.stored));
    }
}

// The folders are found in their decomposed disk form; the missing file name is kept as asked.
TEST(ContentPath, AMissingFileIsNamedAsFarAsItWasFound)
{
    quirven::testing::ContentFolder content;
    content.write(Decomposed, "%PDF");
    const QString asked = QString::fromUtf8("pdf/E3/Ara\u00fajo/Otro.pdf");
    EXPECT_EQ(resolveContentPath(builtPath(content.root(), asked)),
              content.path(QString::fromUtf8("pdf/E3/Arau\u0301jo/Otro.pdf")));
}

TEST(ContentPath, AnAppFolderAtTheRootGivesADoubledSeparatorThatStillResolves)
{
    // At the root the folder ends in its separator, and the content path
    // then holds two in a row, as built.
    quirven::testing::ContentFolder content;
    content.write("Botones/B1.bmp", "x");
    // mid(1) drops the root's leading slash, so asBuilt is "/" then a backslash then the rest: the
    // separator doubled, as at the filesystem root.
    const QString relativeToRoot = content.root().mid(1).replace('/', '\\');
    const QString asBuilt = QStringLiteral("/") + "\\" + relativeToRoot + "\\Botones\\B1.bmp";
    EXPECT_TRUE(asBuilt.startsWith("/\\"));
    // The doubled separator must not stop the file being found.
    EXPECT_TRUE(QFile::exists(resolveContentPath(asBuilt)));
}

// With nothing, or only an unrelated folder, one line is written; a swf, botones or pdf folder, in
// any letter case, keeps it silent.
TEST(ContentPath, NoContentFolderBesideTheProgramIsSaidOnceNamingTheFolder)
{
    const struct {
        const char* present;  // a file in a folder, or nothing
        bool said;
    } cases[] = {
        {nullptr, true},
        {"Otros/x.txt", true},
        {"swf/a.swf", false},
        {"BOTONES/B1.bmp", false},
        {"Pdf/E1/a.pdf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present ? c.present : "nothing");
        quirven::testing::ContentFolder content;
        if (c.present)
            content.write(c.present, "x");
        // Points the app folder at this content root; reset to empty right after the report so
        // later cases and tests see the real one.
        quirven::platform::setAppFolderForTesting(content.root());
        ::testing::internal::CaptureStderr();
        quirven::platform::reportMissingContentFolders();
        const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
        quirven::platform::setAppFolderForTesting({});
        if (c.said) {
            EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
            // The single line starts with "quirven: ", the folder, then ": ".
            EXPECT_TRUE(err.startsWith("quirven: " + content.root() + ": ")) << err.toStdString();
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(ContentPath, AppFolderIsTheProgramsFolder)
{
    // AppFolder is the directory Qt reports for the program, with no trailing slash.
    EXPECT_EQ(quirven::platform::AppFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(quirven::platform::AppFolder().endsWith('/'));
}

} // namespace
