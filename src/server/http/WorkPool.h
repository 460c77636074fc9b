#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Corvanta::Server {

/// Threads of its own for work that would hold up the thread that serves requests, such as hashing
/// passwords. At most `threads` pieces run at once and `queued` more wait; past that a piece is refused at
/// once, so that a flood costs its senders a refusal and nobody else a wait. What a piece returns is handed
/// back through `post`, which runs it where the caller wants it, such as on the serving thread; a pool that
/// several serving threads share is given the post of each piece as it is submitted.
class WorkPool {
public:
    using Post = std::function<void(std::function<void()>)>;

    WorkPool(int threads, int queued, Post post = {});
    WorkPool(const WorkPool&) = delete;
    /// Waits for the pieces that run; those that wait are dropped, and nothing more is posted.
    ~WorkPool();

    /// Runs `work` on one of the pool's threads and posts its result to `done`, or none if it threw. False,
    /// and neither runs, when the queue is full. Any thread may call it.
    /// `post`, if given, in place of the pool's.
    template <typename Result>
    bool Submit(std::function<Result()> work, std::function<void(std::optional<Result>)> done,
                Post post = {}) {
        return Submit(
            [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
                auto result = std::make_shared<std::optional<Result>>();
                try {
                    *result = work();
                } catch (const std::exception&) {
                }
                return [result, done] { done(std::move(*result)); };
            },
            std::move(post));
    }

    /// `work` runs on a pool thread and returns what is posted.
    bool Submit(std::function<std::function<void()>()> work, Post post = {});

    /// How many pieces run or wait now.
    int Pending() const;

private:
    void Serve(std::stop_token stop);

    const int m_MaxPending; ///< Those that run and those that wait.
    Post m_Post;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    struct Piece {
        std::function<std::function<void()>()> Work;
        Post Posted;
    };
    std::deque<Piece> m_Queue;
    int m_Running = 0;
    std::vector<std::jthread> m_Threads;
};

} // namespace Corvanta::Server
