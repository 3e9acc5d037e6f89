#include "movie/format/BitmapProblems.h"

#include "movie/format/BitmapDecoder.h"
#include "movie/format/ProblemReport.h"

#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace quirven::movie {

namespace {

// While one of these lives, what Qt's image plug-ins log on this thread
// (libjpeg's "Corrupt JPEG data" and the like) is held here instead of
// going to standard error. Other threads and other messages are untouched.
class ImageDecoderMessages {
public:
    ImageDecoderMessages();
    ~ImageDecoderMessages();
    ImageDecoderMessages(const ImageDecoderMessages&) = delete;
    ImageDecoderMessages& operator=(const ImageDecoderMessages&) = delete;

    const QStringList& held() const { return held_; }
    void hold(const QString& message) { held_.append(message); }

private:
    QStringList held_;
    ImageDecoderMessages* outer_;
};

// Qt's message handler is one for the whole process, and bitmaps are decoded
// on several threads at once, so the handler is installed once and asks the
// logging thread whether it is holding messages back.
thread_local ImageDecoderMessages* holding = nullptr;
std::atomic<QtMessageHandler> passOn{nullptr};

bool fromImagePlugin(const QMessageLogContext& context)
{
    return context.category && std::strncmp(context.category, "qt.gui.imageio", 14) == 0;
}

void holdImagePluginMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (holding && fromImagePlugin(context)) {
        holding->hold(message);
        return;
    }
    if (QtMessageHandler next = passOn.load()) {
        next(type, context, message);
        return;
    }
    // Only in the moment between installing and learning the handler before.
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

void installHandlerOnce()
{
    static std::once_flag installed;
    std::call_once(installed, [] { passOn.store(qInstallMessageHandler(holdImagePluginMessages)); });
}

} // namespace

ImageDecoderMessages::ImageDecoderMessages() : outer_(holding)
{
    installHandlerOnce();
    holding = this;
}

ImageDecoderMessages::~ImageDecoderMessages()
{
    holding = outer_;
}

QImage decodeReportingProblems(const Movie& movie, uint16_t id, const BitmapCharacter& bitmap)
{
    ImageDecoderMessages messages;
    QImage image = decodeBitmap(bitmap, movie.jpegTables);
    if (image.isNull() || !messages.held().isEmpty()) {
        QString problem = QStringLiteral("bitmap %1 %2").arg(id).arg(
            image.isNull() ? QStringLiteral("cannot be decoded") : QStringLiteral("has corrupt image data"));
        if (!messages.held().isEmpty())
            problem += QStringLiteral(" (") + messages.held().first().trimmed() + QLatin1Char(')');
        reportProblem(movie.source, problem);
    }
    return image;
}

} // namespace quirven::movie
