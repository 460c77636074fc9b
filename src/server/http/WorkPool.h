#pragma once

#include "server/http/WorkQueue.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvanta::Server {

/// Threads of its own for work that would hold up the thread that serves requests, such as hashing
/// passwords. At most `threads` pieces run at once and `queued` more wait; past that a piece is refused at
/// once, so that a flood costs its senders a refusal and nobody else a wait. What a piece returns is handed
/// back through `post`, which runs it where the caller wants it, such as on the serving thread; a pool that
/// several serving threads share is given the post of each piece as it is submitted.
///
/// A piece may name whose it is (the networks that hold its sender, widest first, then an account): those
/// waiting take nested turns by their keys, and each key has its share of the queue, as `WorkQueue` says. A
/// piece that another takes the place of is refused as if it had found the queue full.
class WorkPool {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Keys = std::vector<std::string>;
    using Sharing = WorkSharing;

    WorkPool(int threads, int queued, Post post = {}, Sharing sharing = {});
    /// Every key `mostPerKey` at most, and turns by the first.
    WorkPool(int threads, int queued, Post post, int mostPerKey)
        : WorkPool(threads, queued, std::move(post), Sharing{1, {mostPerKey}}) {}
    WorkPool(const WorkPool&) = delete;
    /// Waits for the pieces that run; those that wait are dropped, and nothing more is posted.
    ~WorkPool();

    /// Runs `work` on one of the pool's threads and posts its result to `done`, or none if it threw. False,
    /// and neither runs, when the queue is full. Any thread may call it.
    /// `post`, if given, in place of the pool's. A piece that another takes the place of posts `refused`
    /// instead, or else `done` with none.
    template <typename Result>
    bool Submit(std::function<Result()> work, std::function<void(std::optional<Result>)> done, Post post = {},
                Keys keys = {}, std::function<void()> refused = {}) {
        if (!refused)
            refused = [done] { done(std::nullopt); };
        return Submit(
            [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
                auto result = std::make_shared<std::optional<Result>>();
                try {
                    *result = work();
                } catch (const std::exception&) {
                }
                return [result, done] { done(std::move(*result)); };
            },
            std::move(post), std::move(keys), std::move(refused));
    }

    /// `work` runs on a pool thread and returns what is posted; `refused` is posted if another piece takes
    /// its place.
    bool Submit(std::function<std::function<void()>()> work, Post post = {}, Keys keys = {},
                std::function<void()> refused = {});

    /// How many pieces run or wait now.
    int Pending() const;

private:
    struct Piece {
        std::function<std::function<void()>()> Work;
        Post Posted;
        std::function<void()> Refused;
    };

    void Serve(std::stop_token stop);

    Post m_Post;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    WorkQueue m_Queue;
    /// Those that wait and run, by their tickets in the queue.
    std::map<WorkQueue::Ticket, Piece> m_Pieces;
    std::vector<std::jthread> m_Threads;
};

} // namespace Corvanta::Server
