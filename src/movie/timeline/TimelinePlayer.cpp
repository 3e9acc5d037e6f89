#include "movie/timeline/TimelinePlayer.h"

#include <QString>

namespace quirven::movie {

namespace {
// The object a move or a remove at `depth` acts on.
DisplayList::iterator firstAt(DisplayList& list, uint16_t depth)
{
    auto it = list.lower_bound(depth);
    return it != list.end() && it->first == depth ? it : list.end();
}
} // namespace

TimelinePlayer::TimelinePlayer(const Movie& movie, const Timeline& timeline, PlayerBudget& budget, int nesting,
                               bool loops)
    : movie_(movie), timeline_(timeline), budget_(budget), nesting_(nesting), loops_(loops)
{
}

void TimelinePlayer::start()
{
    release(list_.size());
    list_.clear();
    current_ = 0;
    playing_ = true;
    if (timeline_.frames.empty())
        return;
    applyFrame(0);
    frameChanged_ = true;
    runActions();
}

bool TimelinePlayer::tick()
{
    displayChanged_ = false;
    bool nestedChanged = false;
    // Children that were already on show advance first; anything this tick
    // places starts on its own first frame.
    for (auto& [depth, object] : list_)
        if (object.timeline && object.timeline->tick())
            nestedChanged = true;
    if (playing_ && frameCount() > 1) {
        if (current_ + 1 < frameCount()) {
            applyFrame(++current_);
            frameChanged_ = true;
        } else if (loops_) {
            rebuildTo(0);
            current_ = 0;
            frameChanged_ = true;
        } else {
            playing_ = false;
        }
    }
    runActions();
    return displayChanged_ || nestedChanged;
}

bool TimelinePlayer::canChange() const
{
    if (playing_ && frameCount() > 1)
        return true;
    for (const auto& [depth, object] : list_)
        if (object.timeline && object.timeline->canChange())
            return true;
    return false;
}

void TimelinePlayer::gotoFrame(uint32_t frame)
{
    if (frameCount() == 0)
        return;
    frame = std::min(frame, frameCount() - 1);
    if (frame == current_)
        return;
    if (frame > current_) {
        while (current_ < frame)
            applyFrame(++current_);
    } else {
        rebuildTo(frame);
        current_ = frame;
    }
    frameChanged_ = true;
}

bool TimelinePlayer::gotoLabel(const std::string& label)
{
    auto it = timeline_.labels.find(label);
    if (it == timeline_.labels.end()) {
        // Labels were matched without regard to case by the players of the era.
        QString wanted = QString::fromStdString(label);
        for (auto i = timeline_.labels.begin(); i != timeline_.labels.end(); ++i)
            if (QString::fromStdString(i->first).compare(wanted, Qt::CaseInsensitive) == 0)
                it = i;
    }
    if (it == timeline_.labels.end())
        return false;
    gotoFrame(it->second);
    return true;
}

void TimelinePlayer::runActions()
{
    // A frame's actions may jump to another frame whose actions then run; a
    // few links of such a chain are followed per tick, so two frames that
    // jump to each other cannot hang the player.
    for (int chain = 0; chain < 8 && frameChanged_; ++chain) {
        frameChanged_ = false;
        uint32_t frame = current_;
        for (const FrameAction& a : timeline_.frames[frame].actions) {
            switch (a.kind) {
            case FrameAction::Kind::Stop: playing_ = false; break;
            case FrameAction::Kind::Play: playing_ = true; break;
            case FrameAction::Kind::NextFrame:
                gotoFrame(current_ + 1);
                playing_ = false;
                break;
            case FrameAction::Kind::PreviousFrame:
                if (current_ > 0)
                    gotoFrame(current_ - 1);
                playing_ = false;
                break;
            case FrameAction::Kind::GotoFrame: gotoFrame(a.frame); break;
            case FrameAction::Kind::GotoLabel: gotoLabel(a.label); break;
            }
        }
    }
    frameChanged_ = false;
}

void TimelinePlayer::applyFrame(uint32_t frame)
{
    if (!timeline_.frames[frame].displayTags.empty())
        displayChanged_ = true;
    for (const DisplayTag& tag : timeline_.frames[frame].displayTags) {
        if (const auto* place = std::get_if<PlaceObject>(&tag)) {
            apply(*place);
        } else {
            auto it = firstAt(list_, std::get<RemoveObject>(tag).depth);
            if (it != list_.end()) {
                release(1);
                list_.erase(it);
            }
        }
    }
}

void TimelinePlayer::rebuildTo(uint32_t frame)
{
    displayChanged_ = true;
    DisplayList previous = std::move(list_);
    list_.clear();
    for (uint32_t f = 0; f <= frame; ++f)
        applyFrame(f);
    // Sprites that stay at the same depth keep playing rather than restart.
    for (auto& [depth, object] : list_) {
        auto old = firstAt(previous, depth);
        if (old != previous.end() && old->second.characterId == object.characterId && old->second.timeline
            && object.timeline)
            std::swap(object.timeline, old->second.timeline);
    }
    release(previous.size());
}

void TimelinePlayer::startNested(DisplayObject& object)
{
    object.timeline.reset();
    if (!object.character || nesting_ + 1 >= budget_.maxNesting)
        return;
    if (const auto* sprite = std::get_if<SpriteCharacter>(object.character)) {
        object.timeline = std::make_unique<TimelinePlayer>(movie_, sprite->timeline, budget_, nesting_ + 1, true);
        object.timeline->start();
    } else if (const auto* button = std::get_if<ButtonCharacter>(object.character)) {
        object.timeline = std::make_unique<TimelinePlayer>(movie_, button->upState, budget_, nesting_ + 1, false);
        object.timeline->start();
        object.timeline->stop();
    }
}

namespace {
// The last movie version whose players placed a character onto a depth
// that already held one beside it rather than ignoring the placement.
constexpr uint8_t lastVersionStackingDepths = 5;

// A move may swap one drawn character for another, but an instance with a
// timeline of its own is never swapped in or out that way: the players of
// the era keep the old character and only apply the new placement.
bool canReplace(const Character* current, const Character* next)
{
    auto hasTimeline = [](const Character* c) {
        return c && (std::holds_alternative<SpriteCharacter>(*c) || std::holds_alternative<ButtonCharacter>(*c));
    };
    return !hasTimeline(current) && !hasTimeline(next);
}
} // namespace

void TimelinePlayer::apply(const PlaceObject& place)
{
    auto it = list_.lower_bound(place.depth);
    const bool occupied = it != list_.end() && it->first == place.depth;
    DisplayObject* object = nullptr;
    if (occupied && place.move) {
        object = &it->second;
        if (place.hasCharacter && place.characterId != object->characterId
            && canReplace(object->character, movie_.character(place.characterId))) {
            object->characterId = place.characterId;
            object->character = movie_.character(place.characterId);
            startNested(*object);
        }
    } else if (place.hasCharacter && (!occupied || movie_.version <= lastVersionStackingDepths)) {
        // Later players keep what an occupied depth shows unless the tag
        // says move; the earlier ones put the new object there as well.
        if (budget_.objectsLeft == 0)
            return;
        --budget_.objectsLeft;
        object = &list_.emplace_hint(it, place.depth, DisplayObject{})->second;
        object->characterId = place.characterId;
        object->character = movie_.character(place.characterId);
        startNested(*object);
    } else {
        return;
    }
    if (place.hasMatrix)
        object->matrix = place.matrix;
    if (place.hasColorTransform)
        object->colorTransform = place.colorTransform;
    if (place.hasRatio)
        object->ratio = place.ratio;
    if (place.hasClipDepth)
        object->clipDepth = place.clipDepth;
    if (place.hasBlendMode)
        object->blendMode = place.blendMode;
    if (place.hasName)
        object->name = place.name;
}

MoviePlayer::MoviePlayer(std::shared_ptr<const Movie> movie, bool loop) : movie_(std::move(movie)), loop_(loop)
{
    rewind();
}

void MoviePlayer::rewind()
{
    root_.reset();
    budget_ = PlayerBudget{};
    root_ = std::make_unique<TimelinePlayer>(*movie_, movie_->timeline, budget_, 0, loop_);
    root_->start();
}

void MoviePlayer::showFrames(uint32_t frames)
{
    for (uint32_t i = 1; i < frames; ++i)
        advance();
}

} // namespace quirven::movie
