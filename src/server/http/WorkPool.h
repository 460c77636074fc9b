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
/// A piece may name whose it is (the networks that hold its sender, widest first, then an account). Those
/// waiting take turns by their first `Sharing::Turns` keys, nested: by the first key in turn, and within one
/// first key by the second in turn, and so on, so that a key with nothing waiting is served next in its turn
/// whoever else has filled the queue. Each key at position `i` has `Sharing::Most[i]` running or waiting at
/// most (the last for positions past the list; none without), so that one sender's flood never fills the
/// queue. A piece that finds the queue full, but whose keys have fewer waiting than the one with most (two
/// fewer, or one fewer and served less lately), takes the place of that one's newest piece, which is refused
/// as if it had found the queue full.
/// How the pieces of a `WorkPool` share it by their keys.
struct WorkSharing {
    /// How many of a piece's first keys take nested turns.
    int Turns = 1;
    /// How many the key at each position may have running or waiting; the last for the positions past it.
    std::vector<int> Most;
};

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
        Keys Whose;
        std::function<void()> Refused;
    };
    /// The pieces waiting under one key of a piece's turns, with the keys below it in the order of their
    /// turns; those of the last key in the order they came.
    struct Group {
        int Waiting = 0;
        std::map<std::string, Group> Inner;
        std::deque<std::string> Turns;
        std::deque<Piece> Pieces;
    };

    void Serve(std::stop_token stop);
    /// The key of a piece's turn at that depth.
    std::string TurnKey(const Keys& keys, int depth) const;
    int MostAt(size_t position) const;
    /// The first waiting piece of the key whose turn it is, at each depth. Under the lock.
    Piece TakeNext(Group& group, int depth = 0);
    /// When the key at that depth last had a piece served; 0 if not of late.
    uint64_t LastServed(int depth, const std::string& key) const;
    /// Takes out the newest piece of the key with most waiting, at each depth. Under the lock.
    Piece TakeNewest(Group& group, int depth);
    /// The waiting piece that a piece of these keys may take the place of, taken out; none if its keys have
    /// as many waiting as any other. Under the lock.
    std::optional<Piece> TakePlaceFor(const Keys& keys);
    /// Counts the piece no more for its keys. Under the lock.
    void Forget(const Piece& piece);

    const int m_MaxPending; ///< Those that run and those that wait.
    const Sharing m_Sharing;
    Post m_Post;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    Group m_Waiting;
    /// How many pieces have been served, and when each key was last, by its depth.
    uint64_t m_Served = 0;
    std::map<std::pair<int, std::string>, uint64_t> m_LastServed;
    static constexpr size_t kServedRemembered = 4096;
    /// How many each key has running or waiting.
    std::map<std::string, int> m_PendingByKey;
    int m_Running = 0;
    std::vector<std::jthread> m_Threads;
};

} // namespace Corvanta::Server
