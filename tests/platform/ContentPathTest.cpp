#include "support/ContentFolder.h"

#include "platform/ContentPath.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using quirven::platform::resolveContentPath;

namespace {

TEST(ContentPath, BackslashPathsFindFilesInAnyLetterCase)
{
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asBuilt.toStdString());
        EXPECT_EQ(resolveContentPath(c.asBuilt), c.found);
    }
}

TEST(ContentPath, AnAppFolderAtTheRootGivesADoubledSeparatorThatStillResolves)
{
    // At the root the folder ends in its separator, and the content path
    // then holds two in a row, as built.
    quirven::testing::ContentFolder content;
    content.write("Botones/B1.bmp", "x");
    const QString relativeToRoot = content.root().mid(1).replace('/', '\\');
    const QString asBuilt = QStringLiteral("/") + "\\" + relativeToRoot + "\\Botones\\B1.bmp";
    EXPECT_TRUE(asBuilt.startsWith("/\\"));
    EXPECT_TRUE(QFile::exists(resolveContentPath(asBuilt)));
}

TEST(ContentPath, AppFolderIsTheProgramsFolder)
{
    EXPECT_EQ(quirven::platform::AppFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(quirven::platform::AppFolder().endsWith('/'));
}

} // namespace
