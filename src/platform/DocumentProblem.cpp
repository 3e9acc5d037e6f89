/*
 * Reports a document that did not open: looks the problem up in a table of wordings, writes the
 * line with its detail to standard error, and, when there is an owner window, opens a non-blocking
 * message box over it that deletes itself when closed.
 */
#include "platform/DocumentProblem.h"

#include "platform/ErrorReport.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstring>

namespace quirven::platform {

namespace {

struct Wording {
    DocumentProblem problem;
    const char* line;   // standard error, with %1 for the detail
    const char* reason; // the message window, in the pages' language
};

// One entry per DocumentProblem; only lines with %1 take the detail.
constexpr Wording Wordings[] = {
    {DocumentProblem::Missing, "no such document", "El documento no se encuentra en el disco."},
    {DocumentProblem::NoOpener, "cannot start xdg-open to open the document (%1)",
     "No se encontró el programa que abre los documentos en este sistema (xdg-open)."},
    {DocumentProblem::OpenerSyntax, "xdg-open did not accept its command line (exit 1)",
     "El programa que abre los documentos no aceptó la orden."},
    {DocumentProblem::OpenerNoFile, "xdg-open found no such document (exit 2)",
     "El programa que abre los documentos no lo encontró."},
    {DocumentProblem::OpenerNoTool, "xdg-open found no application to open the document (exit 3)",
     "No hay en este sistema un programa para abrir este tipo de documento."},
    {DocumentProblem::OpenerAction, "the application xdg-open chose could not open the document (exit 4)",
     "El programa asociado a este tipo de documento no pudo abrirlo."},
    {DocumentProblem::OpenerFailed, "xdg-open failed (exit %1)",
     "El programa que abre los documentos terminó con un error."},
    {DocumentProblem::OpenerSignalled, "xdg-open was ended by signal %1",
     "El programa que abre los documentos se interrumpió."},
};

const Wording& wordingOf(DocumentProblem problem)
{
    for (const Wording& wording : Wordings) {
        if (wording.problem == problem)
            return wording;
    }
    // A problem with no entry falls back to the first wording.
    return Wordings[0];
}

QString detailText(DocumentProblem problem, int detail)
{
    // For a failed start the detail is an errno, shown as the system's text for it; every other
    // detail is written as a number, exit status or signal.
    if (problem == DocumentProblem::NoOpener)
        return QString::fromLocal8Bit(std::strerror(detail));
    return QString::number(detail);
}

void showMessage(const QString& path, const Wording& wording, QWidget* owner)
{
    auto* box = new QMessageBox(owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    // The box takes the owner's title; showMessage is only reached with an owner that is not null.
    box->setWindowTitle(owner->windowTitle());
    // Only the file name, not the whole path, appears in the window.
    box->setText(QStringLiteral("No se pudo abrir el documento «%1».").arg(QFileInfo(path).fileName()));
    box->setInformativeText(QString::fromUtf8(wording.reason));
    box->addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    // Window-modal and not exec(): the page's movies and clock go on, and
    // nothing waits in a nested event loop.
    box->open();
}

} // namespace

void reportDocumentProblem(const QString& path, DocumentProblem problem, int detail, QWidget* owner)
{
    const Wording& wording = wordingOf(problem);
    QString line = QString::fromUtf8(wording.line);
    // Lines without %1 are written as they stand, so Missing's detail of 0 never shows.
    if (line.contains(QLatin1String("%1")))
        line = line.arg(detailText(problem, detail));
    reportError(path + QStringLiteral(": ") + line);
    if (owner)
        showMessage(path, wording, owner);
}

} // namespace quirven::platform
