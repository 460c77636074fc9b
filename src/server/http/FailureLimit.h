#pragma once

#include "core/time/DateTime.h"

#include <array>
#include <optional>
#include <string>

namespace Corvanta::Server {

class Database;

/// Counts failed attempts by key, such as an account or a network, so that guessing takes days while a
/// few slips cost nothing: a key may fail `burst` times in a row, and once more each `interval` after.
/// The counts are rows of the store, under the limit's name, so that a restart forgets none and every
/// server that shares the store allows what one would; a key's row goes once it could fail `burst` times
/// again, in the store's sweep.
class FailureLimit {
public:
    FailureLimit(Database& database, std::string name, int burst, TimeSpan interval);

    /// Holds the key's count for this request, as `GrowingWait::Lock` does.
    void Lock(const std::string& key);
    /// Whether the key may try now.
    bool Allows(const std::string& key) const;
    /// How long until the key may try again; zero if it may try now.
    TimeSpan WaitFor(const std::string& key) const;
    void Fail(const std::string& key);
    /// Counts one attempt if the key may try now, and tells whether it did: in one statement, so that
    /// attempts that come together on several lanes or servers never pass the limit between a check and
    /// its count.
    bool TryFail(const std::string& key);
    /// Takes back one failure, as for an attempt that was counted before it was tried and then not tried.
    void Undo(const std::string& key);
    /// Drops the key's count, as for an account that is deleted.
    void Forget(const std::string& key);
    const std::string& Name() const { return m_Name; }

private:
    /// A few of the rows whose keys have all their attempts back go with each failure.
    void TakeRestored(int64_t now);

    Database& m_Database;
    std::string m_Name;
    int m_Burst;
    TimeSpan m_Interval;
};

/// A limit that a network shares with the wider ones that hold it (see `NetworksHolding`): a request counts
/// first on its own network's share, then on its /48's (or /24's), then on its /32's (or /16's), and a
/// request that one of them refuses counts on none of them. Each wider share holds `kWiderHolds` times the
/// one below it, at once and in each interval, so that no network takes more than a quarter of the share of
/// the one that holds it: a customer of three /48s, or three /24s, leaves its neighbours a quarter of their
/// /32's or /16's share at the least, and one of them three quarters. Whoever holds a /48 holds 65,536 /64s,
/// but only the /48's share.
class NetworkShares {
public:
    struct Share {
        int Burst;
        TimeSpan Interval;
    };
    /// How many times a network's share its wider one's holds.
    static constexpr int kWiderHolds = 4;

    /// The network's own share is counted under `name`, the wider ones' under names of their own beside it.
    NetworkShares(Database& database, const std::string& name, Share own);

    /// Counts one attempt on every share that holds the network if each has one left, and tells whether it
    /// did; one that refuses leaves the narrower ones as they were.
    bool TryFail(const std::string& network);
    /// Takes back one attempt on each, as for a request that was counted and then not served.
    void Undo(const std::string& network);
    /// Whether every share that holds the network has an attempt left now.
    bool Allows(const std::string& network) const;
    /// How long until every share that holds the network has room again; zero if they have now.
    TimeSpan WaitFor(const std::string& network) const;
    const std::string& Name() const { return m_Limits.front().Name(); }

private:
    std::array<FailureLimit, 3> m_Limits;
};

/// Counts failures by key where each guess must cost more than the last, such as wrong passwords: a key
/// may fail `free` times, then waits `first` after its next failure, twice as long after each one after
/// that, and `longest` at the most. It forgets a key a day after its last failure, or when told that it
/// succeeded. Like `FailureLimit`, it keeps its counts in the store.
class GrowingWait {
public:
    GrowingWait(Database& database, std::string name, int free, TimeSpan first, TimeSpan longest);

    /// Holds the key's count for this request, so that tries that come together on several servers or
    /// lanes are counted one after another. Call it before `WaitFor` where a try is counted.
    void Lock(const std::string& key);
    /// How long the key must wait before it may try again; zero if it may try now.
    TimeSpan WaitFor(const std::string& key) const;
    void Fail(const std::string& key);
    /// Takes back one failure counted by `Fail`, as for a try that was counted before it was checked and
    /// turned out right, or was never checked.
    void Undo(const std::string& key);
    void Forget(const std::string& key);
    /// Forgets the key and every key within it: the key, a space, and anything after.
    void ForgetWithin(const std::string& key);

private:
    /// The failures counted for the key, if any, and when the last was.
    std::optional<std::pair<int, int64_t>> Counted(const std::string& key) const;
    void Write(const std::string& key, int failures, int64_t lastFailed);

    Database& m_Database;
    std::string m_Name;
    int m_Free;
    TimeSpan m_First, m_Longest;
};

} // namespace Corvanta::Server
