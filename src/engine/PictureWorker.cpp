/*
 * Hands drawing jobs through a locked queue to one background thread, started by the first request
 * and again by the first one after Finish. The caller gets a pending texture tied to the job's
 * future; the thread fills that same texture and then settles the promise. Jobs run one at a time
 * in the order queued.
 */
#include "engine/PictureWorker.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

struct Job {
    std::shared_ptr<Texture> texture;
    std::function<std::shared_ptr<Texture>()> draw;
    std::promise<void> drawn;
};

// Settles the promise either way: an exception from the drawing, or a null result, is stored in it
// instead of ending the thread.
void Run(Job& job) {
    try {
        std::shared_ptr<Texture> made = job.draw();
        if (!made) throw std::logic_error("PictureWorker: " + job.texture->name() + " was drawn as nothing");
        // The texels must be in place before set_value announces them.
        job.texture->Fulfil(std::move(*made));
        job.drawn.set_value();
    } catch (...) {
        job.drawn.set_exception(std::current_exception());
    }
}

class Worker {
  public:
    ~Worker() { Finish(); }

    std::shared_ptr<Texture> Later(int width, int height, std::string name, TextureFormat format,
                                   std::function<std::shared_ptr<Texture>()> draw) {
        Job job;
        job.texture =
            Texture::Pending(width, height, std::move(name), format, job.drawn.get_future().share());
        job.draw = std::move(draw);
        // Kept for the return, since the job itself is moved into the queue.
        std::shared_ptr<Texture> texture = job.texture;
        std::unique_lock<std::mutex> lock(mutex_);
        // A draw that waited for a picture queued behind itself would never end, so it is drawn
        // here. The lock goes first because that draw may call Later again.
        if (std::this_thread::get_id() == threadId_) {
            lock.unlock();
            Run(job);
            return texture;
        }
        queue_.push_back(std::move(job));
        if (!thread_.joinable()) {
            // Left true by an earlier Finish, it would let the new thread end as soon as the queue
            // was empty.
            stopping_ = false;
            // The lock is still held, so Drain cannot take a job before threadId_ is set.
            thread_ = std::thread([this] { Drain(); });
            threadId_ = thread_.get_id();
        }
        lock.unlock();
        wake_.notify_one();
        return texture;
    }

    void Finish() {
        std::thread ending;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            // Taken out under the lock but joined without it, because Drain needs the mutex to
            // finish.
            ending = std::move(thread_);
        }
        wake_.notify_one();
        if (ending.joinable()) ending.join();
        std::lock_guard<std::mutex> lock(mutex_);
        threadId_ = {};
    }

  private:
    void Drain() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Checked after the wait, so jobs still queued when stopping_ is set are drawn first.
            if (queue_.empty()) return;  // stopping, and nothing left
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Released while drawing, so that callers can go on queueing.
            lock.unlock();
            Run(job);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::thread thread_;
    std::thread::id threadId_;
    bool stopping_ = false;
};

Worker& TheWorker() {
    // Its destructor calls Finish, so pictures still queued at program exit are drawn before the
    // thread ends.
    static Worker worker;
    return worker;
}

}  // namespace

std::shared_ptr<Texture> PictureWorker::Later(int width, int height, std::string name, TextureFormat format,
                                              std::function<std::shared_ptr<Texture>()> draw) {
    return TheWorker().Later(width, height, std::move(name), format, std::move(draw));
}

void PictureWorker::Finish() { TheWorker().Finish(); }

std::shared_ptr<Texture> PictureWorker::Painted(int width, int height, std::string name,
                                                std::function<void(Texture&)> paint) {
    // The name is copied, not moved, since both the pending texture and the lambda need it.
    return Later(width, height, name, TextureFormat::Rgba32, [width, height, name, paint = std::move(paint)] {
        auto texture = std::make_shared<Texture>(width, height, name);
        texture->Fill({0, 0, 0, 0});
        paint(*texture);
        return texture;
    });
}
