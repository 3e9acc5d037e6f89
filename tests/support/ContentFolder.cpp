/*
 * Writes into a temporary folder at paths relative to its root: the sample button images, single
 * files of raw bytes, and removals.
 */
#include "support/ContentFolder.h"

#include "make-content/ButtonImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quirven::testing {

// root_ reads dir_'s path, which works only because dir_ is declared before root_.
ContentFolder::ContentFolder() : root_(dir_.path()) {}

void ContentFolder::writeButtons() const
{
    content::writeButtonImages(root_);
}

void ContentFolder::remove(const QString& relative) const
{
    QFile::remove(path(relative));
}

void ContentFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
}

} // namespace quirven::testing
