#include "movie/render/BandPainters.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace quirven::movie {

namespace {

QThreadPool& bandThreads()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(BandPainters::most - 1);
        p->setExpiryTimeout(2000);
        return p;
    }();
    return *pool;
}

// What the painters of one frame share. A thread that wakes late may still
// hold it after the frame is over, so it is held by ownership; the steps it
// reaches only while it is inside.
class Frame {
public:
    explicit Frame(std::span<const BandPainters::Step> steps) : steps_(steps), progress_(steps.size()) {}

    // A painter's share: items of each step in turn until all are taken or
    // the frame has failed. Throws nothing.
    void paintShare(int painter)
    {
        try {
            for (size_t s = 0; s < steps_.size(); ++s) {
                const BandPainters::Step& step = steps_[s];
                Progress& progress = progress_[s];
                for (size_t i = progress.next++; i < step.items && !failed_; i = progress.next++) {
                    if (BandPainters::beforeItem)
                        BandPainters::beforeItem(s, i, painter);
                    step.paintItem(i, painter);
                    if (++progress.done == step.items) {
                        std::lock_guard held(door_);
                        changed_.notify_all();
                    }
                }
                if (s + 1 < steps_.size()) {
                    std::unique_lock held(door_);
                    changed_.wait(held, [&] { return progress.done == step.items || failed_; });
                }
                if (failed_)
                    return;
            }
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // A thread of ours: paints its share unless the frame is over.
    void join(int painter)
    {
        {
            std::lock_guard held(door_);
            if (closed_)
                return;
            ++inside_;
        }
        paintShare(painter);
        std::lock_guard held(door_);
        if (--inside_ == 0)
            changed_.notify_all();
    }

    void fail(std::exception_ptr error)
    {
        std::lock_guard held(door_);
        if (!error_)
            error_ = std::move(error);
        failed_ = true;
        changed_.notify_all();
    }

    // Shuts the door and waits for those inside; then the first error, if
    // any. The error is taken out: a thread that wakes late may be the
    // last to let the frame go, and the error is the caller's by then.
    void close()
    {
        std::unique_lock held(door_);
        closed_ = true;
        changed_.wait(held, [&] { return inside_ == 0; });
        if (std::exception_ptr error = std::exchange(error_, nullptr))
            std::rethrow_exception(error);
    }

private:
    struct Progress {
        std::atomic<size_t> next{0}, done{0};
    };

    std::span<const BandPainters::Step> steps_;
    std::vector<Progress> progress_;
    std::atomic<bool> failed_{false};
    std::mutex door_;
    std::condition_variable changed_;
    bool closed_ = false;
    int inside_ = 0;
    std::exception_ptr error_;
};

} // namespace

void BandPainters::paint(int painters, std::span<const Step> steps)
{
    auto frame = std::make_shared<Frame>(steps);
    try {
        for (int p = 1; p < painters; ++p)
            bandThreads().start([frame, p] { frame->join(p); });
    } catch (...) {
        frame->fail(std::current_exception());
    }
    frame->paintShare(0);
    frame->close();
}

} // namespace quirven::movie
