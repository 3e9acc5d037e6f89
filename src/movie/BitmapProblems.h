#pragma once

#include "movie/Characters.h"
#include "movie/Movie.h"

#include <QImage>
#include <QStringList>

#include <cstdint>

namespace quirven::movie {

// Decodes bitmap `id` of `movie` as decodeBitmap does. A bitmap that will not
// decode, or whose decoder complains about its data, becomes one reported
// problem against the movie's file; Qt's image plug-ins say nothing of their own.
QImage decodeReportingProblems(const Movie& movie, uint16_t id, const BitmapCharacter& bitmap);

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

} // namespace quirven::movie
