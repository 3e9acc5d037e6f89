#pragma once

#include <QString>
#include <QTemporaryDir>

namespace quirven::testing {

// A temporary content folder that stands in for the program's folder.
class ContentFolder {
public:
    ContentFolder();
    const QString& root() const { return root_; }
    QString path(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }
    // Writes every sample button image under Botones/.
    void writeButtons() const;
    void remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString root_;
};

} // namespace quirven::testing
