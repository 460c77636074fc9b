#pragma once

#include "server/http/FailureLimit.h"

#include <string>

namespace Corvanta::Server {

class Database;
class Outbox;

/// Who pays for the hub's requests that cost others something (mail, accounts, lookups, guesses), as
/// docs/server.md says under "Who pays for each request". Each party has a share of its own: the caller's
/// network at each level (its /64 or address, its /48 or /24, its /32 or /16), an account's address for each
/// sender, and everybody. A request counts first on what is its own, then on its networks from the narrowest
/// up, and on everybody's only once they have let it through; one that any of them refuses counts on none.
/// Each network takes at most a quarter of the share of the wider one that holds it (`NetworkShares`), so
/// that a customer of a few /48s or /24s leaves its neighbours most of theirs.
///
/// What is an account's, a device's or a code's alone (its wrong passwords, its sign-ins, its wrong codes)
/// is counted where those are checked, and nobody else's request can spend it. A request from one of an
/// address's own places (a device or a network that has signed in to it, as `EmailCodes::PlaceOf` finds
/// it) is its sender here as it is there: it pays on that place's shares, which no stranger reaches.
class WhoPays {
public:
    /// A mail that somebody waits for: a code asked from a place of the address's own (a device or a network
    /// that has signed in to it before), a code asked from elsewhere, a reset, or another (a parent's page);
    /// or a sign-up's confirmation, which has bounds of its own and makes room for the others. A code asked
    /// from elsewhere is counted alike whether an account holds the address or not, so that its answer tells
    /// nobody which.
    enum class MailKind { Awaited, NewDevice, KnownDevice, Reset, Confirmation };
    /// Where a mail's room was taken from, to give it back if the mail is not sent after all.
    struct MailRoom {
        bool IsTaken = false;
        /// The share that counted it besides the sender's: everybody's, or the address's own for its sender.
        FailureLimit* Share = nullptr;
        std::string Key;
        explicit operator bool() const { return IsTaken; }
    };

    /// Past this many mails waiting in the outbox, no more is sent until some have gone.
    static constexpr int64_t kMostMailsHeld = 20'000;

    WhoPays(Database& database, Outbox& outbox);

    /// Takes room for one mail for this request, and tells whether it did; each share is checked and counted
    /// in one statement. `sender` is the network that asks, or the address's own place. A code or a reset
    /// for `address` takes its first of the hour for each sender from the address's own share before
    /// anything else, so that mail that others ask for their own accounts never starves an owner's: a
    /// reset's, and a code's asked from a place of the address's own, counted besides on the sender's
    /// networks' shares of such firsts alone, which no other mail spends, and past those as any other mail;
    /// a code's asked from elsewhere on every share of the sender's networks, as for any address, whether an
    /// account holds it or not. Past it, or for other mail, the sender's networks count it, narrowest first,
    /// and then everybody's. An awaited mail that finds the outbox full drops the oldest confirmation
    /// waiting there. A request that `isMailed` false (a reset for an address that no account holds) counts
    /// as a mailed one would and is refused as one would be, but only reads everybody's share.
    MailRoom TakeMail(const std::string& sender, MailKind kind, const std::string& address = {},
                      bool isMailed = true);
    /// Gives back the room taken for a mail that was not sent after all; the sender's request stays
    /// counted.
    void GiveBack(const MailRoom& room);

    /// A password asked for an address without one, counted from when it comes on the network's shares and
    /// then everybody's: zero if it was, or else how long until the share that refused it has room.
    TimeSpan TakeSignUp(const std::string& network);
    /// Takes back a sign-up that was counted and then not held.
    void GiveBackSignUp(const std::string& network);
    /// Whether the network may ask about one more address, counted if so.
    bool TakeAddressCheck(const std::string& network);
    /// Whether the network may ask for one more remote code, counted if so.
    bool TakeRemoteCode(const std::string& network);
    /// Whether the network may check a remote code now; only one that is not there is counted, through
    /// `CountAbsentRemoteCode`.
    bool MayCheckRemoteCode(const std::string& network) const;
    void CountAbsentRemoteCode(const std::string& network);

private:
    /// Counts one on one of everybody's shares, or with `isCounted` false only reads whether one is left,
    /// and says in the log when it is spent.
    static bool TakeShared(FailureLimit& everybodys, bool isCounted = true);
    FailureLimit& MailsInAll(MailKind kind);
    /// Counts a code asked from a place that the address does not know on every share of the sender's
    /// networks, and tells whether they all let it through; one that refuses counts on none.
    bool TakeNewDeviceCode(const std::string& sender);

    Outbox& m_Outbox;
    // A network's remote codes asked for and checked that are not there count at its /48 and /32 (or /24
    // and /16) too, so that the many networks of one of those guess no more than a few.
    NetworkShares m_RemoteCodeRequests;
    NetworkShares m_AbsentRemoteCodeChecks;
    // Checks of codes that are not there, by everybody together, of those that their networks' own shares
    // let through: networks are cheap to come by, and the log tells of a flood of fresh ones.
    FailureLimit m_AbsentRemoteCodeChecksInAll;
    // Mail: a network, or a known device, may have 120 sent at once and one more every 30 seconds,
    // everybody together 5,000 and one more every 0.72 seconds; the codes of known devices and the resets
    // 2,000 each and one more every 1.8 seconds, apart; past `kMostMailsHeld` waiting in the outbox, none.
    NetworkShares m_MailsByNetwork;
    FailureLimit m_MailsInAll;
    // The first code or reset of the hour that a sender asks for an address, outside everybody's shares;
    // and how many such firsts of resets and known devices' codes a network may ask apart from its other
    // mail: 20 at once and one more every 3 minutes, nested as the others are.
    FailureLimit m_OwnMails;
    NetworkShares m_OwnMailsByNetwork;
    // Codes asked by devices that the address does not know, for any address: a network may ask 20 at once
    // and one more every 3 minutes, so that a flood from a few dozen networks takes a small part of
    // everybody's mail.
    NetworkShares m_NewDeviceCodesByNetwork;
    FailureLimit m_KnownDeviceMailsInAll;
    FailureLimit m_ResetMailsInAll;
    // Sign-ups' confirmations: 2,000 at once and one more every 1.8 seconds, apart from the others.
    FailureLimit m_ConfirmationsInAll;
    // Accounts made by password: a network may make 20 at once and one more every 3 minutes, everybody
    // together 1,000 and one more every 3.6 seconds.
    NetworkShares m_SignUpsByNetwork;
    FailureLimit m_SignUpsInAll;
    // Whether an address has a password tells a little about its owner, so a network may ask about 20
    // addresses at once and one more every 10 seconds.
    NetworkShares m_AddressChecks;
};

} // namespace Corvanta::Server
