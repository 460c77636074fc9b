#pragma once

#include <condition_variable>
#include <deque>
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
/// A piece may name whose it is (a network, an account): those waiting are taken by their first key in turn,
/// one of each key's after another, and with `mostPerKey` no key has more than that many running or waiting
/// at once, so that one sender's flood neither fills the queue nor stands before everybody else's pieces.
class WorkPool {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Keys = std::vector<std::string>;

    WorkPool(int threads, int queued, Post post = {}, int mostPerKey = 0);
    WorkPool(const WorkPool&) = delete;
    /// Waits for the pieces that run; those that wait are dropped, and nothing more is posted.
    ~WorkPool();

    /// Runs `work` on one of the pool's threads and posts its result to `done`, or none if it threw. False,
    /// and neither runs, when the queue is full. Any thread may call it.
    /// `post`, if given, in place of the pool's.
    template <typename Result>
    bool Submit(std::function<Result()> work, std::function<void(std::optional<Result>)> done, Post post = {},
                Keys keys = {}) {
        return Submit(
            [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
                auto result = std::make_shared<std::optional<Result>>();
                try {
                    *result = work();
                } catch (const std::exception&) {
                }
                return [result, done] { done(std::move(*result)); };
            },
            std::move(post), std::move(keys));
    }

    /// `work` runs on a pool thread and returns what is posted.
    bool Submit(std::function<std::function<void()>()> work, Post post = {}, Keys keys = {});

    /// How many pieces run or wait now.
    int Pending() const;

private:
    struct Piece;
    void Serve(std::stop_token stop);
    /// The first waiting piece of the key whose turn it is. Under the lock.
    Piece TakeNext();
    /// Under the lock.
    void Finished(const Piece& piece);

    const int m_MaxPending; ///< Those that run and those that wait.
    const int m_MostPerKey;
    Post m_Post;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    struct Piece {
        std::function<std::function<void()>()> Work;
        Post Posted;
        Keys Whose;
    };
    /// The pieces waiting, by their first key, and those keys in the order of their turns.
    std::map<std::string, std::deque<Piece>> m_Waiting;
    std::deque<std::string> m_Turns;
    int m_WaitingCount = 0;
    /// How many each key has running or waiting.
    std::map<std::string, int> m_PendingByKey;
    int m_Running = 0;
    std::vector<std::jthread> m_Threads;
};

} // namespace Corvanta::Server
