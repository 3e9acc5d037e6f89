#pragma once

#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace quirven::testing::lists {

// The message windows that `window` owns.
inline QList<QMessageBox*> messagesOver(const QWidget* window)
{
    return window->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly);
}

// `window` owns one message window, open without blocking the program, that
// names the document by its file name and gives `reason`.
inline ::testing::AssertionResult saysWhyItDidNotOpen(const QWidget* window, const QString& document,
                                                       const char* reason)
{
    const QList<QMessageBox*> messages = messagesOver(window);
    if (messages.size() != 1)
        return ::testing::AssertionFailure() << messages.size() << " message windows over " << window->windowTitle().toStdString();
    const QMessageBox* message = messages.front();
    const QString said = message->text() + '\n' + message->informativeText();
    if (!message->isVisible() || message->windowModality() != Qt::WindowModal)
        return ::testing::AssertionFailure() << "not shown window-modal: " << said.toStdString();
    if (!message->text().contains(QFileInfo(document).fileName()) ||
        !message->informativeText().contains(QString::fromUtf8(reason)))
        return ::testing::AssertionFailure() << "says: " << said.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace quirven::testing::lists
