#pragma once

#include <QPoint>
#include <QTemporaryDir>

class QWindow;

namespace quirven::bench {

// The sample content (button images, movies) in a temporary folder that
// stands in for the program's folder while a benchmark runs.
class SampleContent {
public:
    SampleContent();
    ~SampleContent();

private:
    QTemporaryDir dir_;
};

// Shows a page as start-up shows the cover, and lets the event loop draw it.
QWindow& startOn(const char* page);

// One page move and the turn of the event loop that follows a click: the
// page left is deleted and the new one drawn.
void goTo(const char* page);

// A pointer move to a window position, through Qt's own hit-testing.
void moveTo(QWindow& window, QPoint position);

void leaveAllPages();

} // namespace quirven::bench
