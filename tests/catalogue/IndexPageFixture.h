#pragma once

#include "support/NavigatorTest.h"

#include "layouts/StoredPictures.h"
#include "platform/PageWindow.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "shell/Page.h"

#include <QImage>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace quirven::testing::index {

// One of the seven image buttons of the index page: its two files under
// Botones/ and the picture stored with the layout.
struct Emblem {
    const char* control;
    const char* normal;
    const char* hover;
    const char* stored;
};

inline constexpr Emblem Emblems[] = {
    {"E1", "Botones/EJE1A.bmp", "Botones/EJE1B.bmp", "emblem-axis1"},
    {"E2", "Botones/EJE2A.bmp", "Botones/EJE2B.bmp", "emblem-axis2"},
    {"E3", "Botones/EJE3A.bmp", "Botones/EJE3B.bmp", "emblem-axis3"},
    {"E4", "Botones/EJE4A.bmp", "Botones/EJE4B.bmp", "emblem-axis4"},
    {"E5", "Botones/EJE5A.bmp", "Botones/EJE5B.bmp", "emblem-axis5"},
    {"E6", "Botones/EJE6A.bmp", "Botones/EJE6B.bmp", "emblem-axis6"},
    {"Picture1", "Botones/MAGISTRALES.bmp", "Botones/MAGISTRALES2.bmp", "emblem-keynote"},
};

inline std::string emblemName(const ::testing::TestParamInfo<Emblem>& info)
{
    return info.param.control;
}

// Bare page: left of every image, above the navigation row.
inline constexpr QPoint BarePage{24, 400};
inline constexpr QPoint OtherBarePage{40, 520};

// Helpers shared by the index page's suites: what a control shows and what
// the files and stored pictures hold.
class IndexPageBase : public NavigatorTest {
protected:
    QImage shown(const char* control) { return current().picture(control)->picture(); }
    QImage file(const char* relative)
    {
        auto image = platform::LoadPicture(content.path(QString::fromUtf8(relative)));
        return image ? *image : QImage();
    }
    static QImage stored(const char* name) { return layouts::storedPicture(name); }

};

// The index page on screen with the sample button images, after a first move
// over the bare page: every image shows its normal file.
class IndexPageTest : public IndexPageBase {
protected:
    void SetUp() override
    {
        IndexPageBase::SetUp();
        content.writeButtons();
        start("Form3");
        // Qt drops a move to where the pointer already is, and the last test
        // may have left it there: two points make sure one move arrives.
        moveTo(OtherBarePage);
        moveTo(BarePage);
    }
};

} // namespace quirven::testing::index
