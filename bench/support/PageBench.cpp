/*
 * Runs the real navigator for the page benchmarks. SampleContent writes the button images and
 * sample movies into its temporary folder and makes that the program folder until it is destroyed.
 * startOn, goTo and leaveAllPages each end by turning the event loop, so the drawing and deletion
 * they cause fall inside the call.
 */
#include "support/PageBench.h"

#include "make-content/ButtonImages.h"
#include "make-content/SampleMovies.h"
#include "platform/ContentPath.h"
#include "platform/PageWindow.h"
#include "shell/Navigator.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace quirven::bench {

using shell::Navigator;

SampleContent::SampleContent()
{
    content::writeButtonImages(dir_.path());
    content::writeSampleMovies(dir_.path());
    platform::setAppFolderForTesting(dir_.path());
}

SampleContent::~SampleContent()
{
    platform::setAppFolderForTesting({});
}

QWindow& startOn(const char* page)
{
    Navigator::instance().start(page);
    QCoreApplication::processEvents();
    return *Navigator::instance().current()->window()->windowHandle();
}

void goTo(const char* page)
{
    shell::GoToPage(page);
    QCoreApplication::processEvents();
    // Deletions posted by the page just left are run now rather than at some later turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void moveTo(QWindow& window, QPoint position)
{
    QTest::mouseMove(&window, position);
}

void leaveAllPages()
{
    Navigator::instance().destroyAllPages();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quirven::bench
