#pragma once

#include "catalogue/ListPageExpectations.h"
#include "catalogue/OpenerStandIn.h"
#include "support/NavigatorTest.h"

#include "platform/Label.h"
#include "platform/PageWindow.h"
#include "platform/Twips.h"
#include "shell/Page.h"

#include <QColor>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace quirven::testing::lists {

inline const QColor Title(255, 159, 0);
inline const QColor Hover(255, 0, 0);

// Bare on every list page: left of the emblem, above the navigation row,
// outside the keynote frame.
inline constexpr QPoint BarePage{10, 200};

inline std::string pageName(const ::testing::TestParamInfo<ExpectedPage>& info)
{
    return info.param.page;
}

inline std::vector<ExpectedTitle> titlesOf(const char* page)
{
    std::vector<ExpectedTitle> titles;
    for (const ExpectedTitle& title : ExpectedTitles) {
        if (std::strcmp(title.page, page) == 0)
            titles.push_back(title);
    }
    return titles;
}

// The document path ("\\pdf\\E1\\...") behind a title of a page.
inline const char* documentOf(const char* page, const char* control)
{
    for (const ExpectedTitle& title : titlesOf(page)) {
        if (std::strcmp(title.control, control) == 0)
            return title.path;
    }
    throw std::logic_error(std::string("no title ") + control + " on " + page);
}

// A document path as the page builds it ("\\pdf\\E1\\...") as a file of the
// content folder ("pdf/E1/...").
inline QString onDisk(const char* path)
{
    return QString::fromUtf8(path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1);
}

inline void writeDocumentsOf(const ContentFolder& content, const char* page)
{
    for (const ExpectedTitle& title : titlesOf(page))
        content.write(onDisk(title.path), "%PDF-1.4\n");
}

inline QRect pixels(int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// One list page on screen, the pointer parked on its bare page.
class ListPageTest : public NavigatorTest, public ::testing::WithParamInterface<ExpectedPage> {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        start(GetParam().page);
        moveTo(BarePage);
    }

    const ExpectedPage& expected() const { return GetParam(); }
    std::vector<ExpectedTitle> titles() const { return titlesOf(GetParam().page); }

    platform::Label* label(const char* control) { return current().label(control); }
    QColor colourOf(const char* control) { return label(control)->foreColor(); }

    // The controls that are titles and show `colour`.
    std::vector<std::string> titlesIn(const QColor& colour)
    {
        std::vector<std::string> names;
        for (const ExpectedTitle& title : titles()) {
            if (colourOf(title.control) == colour)
                names.push_back(title.control);
        }
        return names;
    }

    // A point in the 225-twip gap below a title, in its column.
    QPoint gapBelow(const char* control)
    {
        const QRect box = label(control)->geometry();
        return QPoint(box.center().x(), box.bottom() + 8);
    }

    void goTo(const char* page)
    {
        shell::GoToPage(page);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(current().window()));
    }
};

// Form4 on screen with its documents in place, the stand-in opener first on
// PATH and the pointer on bare page.
class AxisOneWithOpener : public NavigatorTest {
protected:
    void SetUp() override
    {
        NavigatorTest::SetUp();
        writeDocumentsOf(content, "Form4");
        start("Form4");
        moveTo(BarePage);
    }

    OpenerStandIn opener;
};

} // namespace quirven::testing::lists
