#pragma once

#include "movie/model/Movie.h"
#include "movie/timeline/DisplayList.h"

#include <memory>

namespace quirven::movie {

// Limits shared by every timeline of one movie so that sprites nesting or
// multiplying themselves cannot grow without bound.
struct PlayerBudget {
    int maxNesting = 24;
    size_t objectsLeft = 20000;
};

// Plays one timeline (the movie's or a sprite's): keeps its display list,
// its playhead and the nested timelines of the sprites it shows.
class TimelinePlayer {
public:
    TimelinePlayer(const Movie& movie, const Timeline& timeline, PlayerBudget& budget, int nesting, bool loops);
    ~TimelinePlayer() { release(list_.size()); }
    TimelinePlayer(const TimelinePlayer&) = delete;
    TimelinePlayer& operator=(const TimelinePlayer&) = delete;

    // Shows the first frame and runs its actions.
    void start();
    // One tick of the movie's clock: this timeline and every nested one.
    // True when anything on show (here or nested) was placed, moved or
    // removed, so that a frame the same as the last one is not drawn again.
    bool tick();
    // Whether a tick could still change anything: this timeline or a nested
    // one is playing through more than one frame. A timeline held on its
    // last frame (Loop False or a stop) with only still sprites cannot.
    bool canChange() const;

    void gotoFrame(uint32_t frame);
    bool gotoLabel(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void setLoops(bool loops) { loops_ = loops; }

    uint32_t currentFrame() const { return current_; } // 0-based
    uint32_t frameCount() const { return timeline_.frameCount(); }
    bool isPlaying() const { return playing_; }
    const DisplayList& displayList() const { return list_; }

private:
    void applyFrame(uint32_t frame);
    void apply(const PlaceObject& place);
    void rebuildTo(uint32_t frame);
    void runActions();
    void startNested(DisplayObject& object);
    // Objects taken off the display list give their room back to the budget.
    void release(size_t objects) { budget_.objectsLeft += objects; }

    const Movie& movie_;
    const Timeline& timeline_;
    PlayerBudget& budget_;
    int nesting_;
    bool loops_;
    bool playing_ = true;
    uint32_t current_ = 0;
    bool frameChanged_ = false;
    bool displayChanged_ = false;
    DisplayList list_;
};

// The movie's own timeline with its clock-facing controls.
class MoviePlayer {
public:
    explicit MoviePlayer(std::shared_ptr<const Movie> movie, bool loop = true);

    const Movie& movie() const { return *movie_; }
    TimelinePlayer& root() { return *root_; }
    const TimelinePlayer& root() const { return *root_; }

    void rewind();
    // True when the display changed (see TimelinePlayer::tick).
    bool advance() { return root_->tick(); }
    bool canChange() const { return root_->canChange(); }
    // Advances frames - 1 times, so that `frames` frames have been shown.
    void showFrames(uint32_t frames);
    void setLoop(bool loop)
    {
        loop_ = loop;
        root_->setLoops(loop);
    }

private:
    std::shared_ptr<const Movie> movie_;
    PlayerBudget budget_;
    std::unique_ptr<TimelinePlayer> root_;
    bool loop_;
};

} // namespace quirven::movie
