/*
 * Generates a one-page placeholder PDF for every paper title in every catalogue list.
 * writeSampleDocuments walks layouts::paperLists(), turns each title into a relative path with
 * relativeFile, joins it to the content root and hands it to writeDocument, which creates the
 * folders and paints the caption and a note. A file that fails is reported on standard error and
 * the walk goes on, so the result only says whether all files were written.
 */
#include "make-content/SampleDocuments.h"

#include "layouts/PaperTables.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace quirven::content {

namespace {

QString relativeFile(const layouts::PaperTitle& title)
{
    // The catalogue writes "\pdf\E1\ET1_11_...pdf"; on disk it is pdf/E1/...
    QString path = QString::fromUtf8(title.prefix) + QString::fromUtf8(title.author) +
                   QString::fromUtf8(title.suffix);
    // Backslashes become slashes and leading slashes are dropped, so "\pdf\E1\a.pdf" becomes
    // "pdf/E1/a.pdf" and joins the content root as a relative path.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

bool writeDocument(const QString& file, const layouts::PaperTitle& title, const char* page)
{
    // The parent folders are created first, because the PDF cannot be opened in a folder that does
    // not exist.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(150);
    writer.setTitle(QString::fromUtf8(title.caption));
    writer.setCreator(QStringLiteral("QUIRVEN sample content"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRect sheet(0, 0, writer.width(), writer.height());
    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPointSizeF(14);
    heading.setBold(true);
    painter.setFont(heading);
    const QRect text = sheet.adjusted(40, 60, -40, -40);
    QRect used;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(title.caption), &used);
    QFont note(QStringLiteral("DejaVu Sans"));
    note.setPointSizeF(9);
    painter.setFont(note);
    // Margins and gaps are device pixels at 150 per inch; the note starts 40 pixels below however
    // tall the wrapped heading came out.
    painter.drawText(text.adjusted(0, used.height() + 40, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Sample document of the QUIRVEN proceedings (%1, %2).")
                         .arg(QString::fromUtf8(page), QString::fromUtf8(title.control)));
    return painter.end();
}

} // namespace

bool writeSampleDocuments(const QString& contentRoot)
{
    bool allWritten = true;
    for (const layouts::NamedPaperList& named : layouts::paperLists()) {
        for (const layouts::PaperTitle& title : named.list().titles) {
            const QString file = contentRoot + QLatin1Char('/') + relativeFile(title);
            if (!writeDocument(file, title, named.page)) {
                std::fprintf(stderr, "make-content: %s: cannot write the document\n", file.toUtf8().constData());
                allWritten = false;
            }
        }
    }
    return allWritten;
}

} // namespace quirven::content
