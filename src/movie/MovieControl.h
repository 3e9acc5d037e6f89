#pragma once

#include "movie/MovieSettings.h"

#include <QWidget>

#include <functional>

namespace quirven::movie {

// The movie control of a page: shows one movie file in its rectangle.
// Pages set two properties, Movie (the file, as a content path) and Loop.
class MovieControl : public QWidget {
    Q_OBJECT
public:
    using PathResolver = std::function<QString(const QString&)>;

    explicit MovieControl(const MovieSettings& settings, QWidget* parent = nullptr);
    ~MovieControl() override;

    const MovieSettings& settings() const { return settings_; }

    // Turns the Movie text (a content path as the page built it) into a
    // file to open. Set once by whoever builds the control.
    void setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }

    // The Movie property: loads the named file and plays it from its first frame.
    void setMovie(const QString& movie);
    QString movie() const { return movie_; }

    // The Loop property: False stops the movie on its last frame.
    void setLoop(bool loop);
    bool loop() const { return loop_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MovieSettings settings_;
    PathResolver resolver_;
    QString movie_;
    bool loop_;
};

} // namespace quirven::movie
