#pragma once

#include "movie/MovieSettings.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

namespace quirven::movie {

struct Movie;
class MoviePlayer;
class MovieRenderer;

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

    // Playback, as the right-click menu offers it.
    void play();
    void pause();
    void rewind();
    void forward();
    void back();

    // One tick of the movie clock (the timer calls it; tests may too). The
    // clock runs only while a tick can change what the movie shows.
    void advanceFrame();
    bool hasMovie() const { return player_ != nullptr; }
    int currentFrame() const; // 1-based; 0 without a movie
    bool isPlaying() const;
    bool clockRunning() const;
    // Where the stage lies in the control under the Scale setting.
    QRectF stageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void clear();
    void startClock();
    void followPlayer();
    void showNewFrame();
    void stepTo(int frame);
    void renderFrame();

    MovieSettings settings_;
    PathResolver resolver_;
    QString movie_;
    bool loop_;
    std::shared_ptr<const Movie> model_;
    std::unique_ptr<MoviePlayer> player_;
    std::unique_ptr<MovieRenderer> renderer_;
    QTimer* clock_; // a child: it goes with the control when the page unloads
    QImage frame_;
    bool frameStale_ = true;
};

} // namespace quirven::movie
