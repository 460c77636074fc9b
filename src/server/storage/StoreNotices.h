#pragma once

#include "server/storage/Database.h"

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace Corvanta::Server {

/// What the servers that share a PostgreSQL store tell one another: each hears the others' notices
/// (`Database::Notify`) on a connection of its own, which does nothing else, and hands each to its
/// channel's handler on the database's thread. That connection carries the server's id as its name, so
/// that the others can tell from the database's list of sessions which servers are up (`server_id IN
/// (SELECT application_name FROM pg_stat_activity)`). Once it is back
/// after a drop, `OnListening`'s handlers run, since notices may have been missed meanwhile. A notice
/// follows its commit, so one can also be lost with a server that dies between the two: while it listens,
/// `OnLate`'s handlers run every `kLateEvery` by the clock, to read what no notice has told.
///
/// The lanes that share a SQLite file hear one another's notices from the file (`SqliteFile`), on their own
/// threads, once the group that told them is durable. A server of one lane on SQLite shares its store with
/// nobody, and nothing of this runs.
class StoreNotices {
public:
    explicit StoreNotices(Database& database);
    ~StoreNotices();

    /// This process's id among the servers, new at each start.
    const std::string& ServerId() const { return m_ServerId; }

    /// Before `Start`.
    void On(std::string channel, std::function<void(const std::string& payload)> handler);
    void OnListening(std::function<void()> handler);
    void OnLate(std::function<void()> handler);
    static constexpr TimeSpan kLateEvery = TimeSpan::FromMilliseconds(250);

    /// Listens until `Stop`, if the store is shared.
    void Start();
    void Stop();

    bool IsListening() const { return m_IsListening; }

    /// On the database's thread: hands a notice to its channel's handler, and tells the handlers of
    /// `OnListening` that notices may have been missed.
    void Hear(const std::string& channel, const std::string& payload);
    void Missed();

private:
    void ListenUntilStopped(std::stop_token stop);

    Database& m_Database;
    const std::string m_ServerId;
    std::map<std::string, std::function<void(const std::string&)>> m_Handlers;
    std::vector<std::function<void()>> m_OnListening, m_OnLate;
    std::atomic<bool> m_IsListening = false;
    /// While `OnLate`'s handlers wait for the database's thread, they are not asked for again.
    std::atomic<bool> m_IsLatePending = false;
    std::jthread m_Thread;
};

} // namespace Corvanta::Server
