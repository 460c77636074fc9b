#include "server/storage/Database.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Corvanta {
namespace {

using testing::ElementsAre;

/// The database's own thread, played by the test: what is deferred to it waits until the test runs it.
class DeferredActions {
public:
    Server::Database::Defer Defer() {
        return [this](std::function<void()> action) {
            const std::scoped_lock lock(m_Mutex);
            m_Actions.push_back(std::move(action));
            m_Added.notify_one();
        };
    }

    /// Runs the oldest, waiting for the syncing thread to defer one if need be.
    void RunNext() {
        std::unique_lock lock(m_Mutex);
        ASSERT_TRUE(m_Added.wait_for(lock, std::chrono::seconds(30), [&] { return !m_Actions.empty(); }));
        const auto action = std::move(m_Actions.front());
        m_Actions.pop_front();
        lock.unlock();
        action();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Added;
    std::deque<std::function<void()>> m_Actions;
};

TEST(Database, WhatDependsOnAGroupWaitsForTheSyncAndHearsInOrderWhetherItHeld) {
    const TemporaryFolder folder;
    DeferredActions thread;
    Server::Database database(folder.Path / "test.sqlite", thread.Defer());
    std::vector<std::string> heard;
    const auto hear = [&](std::string name) {
        return [&heard, name](bool isDurable) { heard.push_back(name + (isDurable ? " held" : " undone")); };
    };

    database.Write("CREATE TABLE moves (id INTEGER PRIMARY KEY)");
    database.AfterCommit(hear("created"));
    database.Commit();
    EXPECT_THAT(heard, testing::IsEmpty()) << "before the sync";
    // A reader may have seen the table, so it waits for the same sync.
    database.AfterCommit(hear("read"));

    database.Write("INSERT INTO moves VALUES (1)");
    database.AfterCommit(hear("first"));
    EXPECT_ANY_THROW(database.Write("INSERT INTO moves VALUES (1)"));
    database.AfterCommit(hear("second"));
    database.Commit();
    database.AfterCommit(hear("after"));

    while (heard.size() < 5)
        thread.RunNext();
    EXPECT_THAT(heard,
                ElementsAre("created held", "read held", "first undone", "second undone", "after held"));
    EXPECT_THAT(database.Read("SELECT count(*) FROM moves"), ElementsAre("0"));
}

} // namespace
} // namespace Corvanta
