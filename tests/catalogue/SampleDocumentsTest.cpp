#include "catalogue/ListPageExpectations.h"
#include "support/ContentFolder.h"

#include "make-content/SampleDocuments.h"

#include <QFile>
#include <gtest/gtest.h>

namespace quirven::testing::lists {
namespace {

TEST(SampleDocuments, EveryTitleFindsAPdfAtItsExactPath)
{
    ContentFolder content;
    ASSERT_TRUE(content::writeSampleDocuments(content.root()));
    for (const ExpectedTitle& title : ExpectedTitles) {
        SCOPED_TRACE(std::string(title.page) + " " + title.control);
        // Exact names, no case folding: a sample that only opens through the
        // case-insensitive lookup would hide a wrong name.
        const QString file = content.path(QString::fromUtf8(title.path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1));
        QFile document(file);
        ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(document.read(5) == "%PDF-");
    }
}

} // namespace
} // namespace quirven::testing::lists
