#include "server/hub/WhoPays.h"

#include "core/data/Bytes.h"
#include "server/http/QuietLog.h"
#include "server/hub/Outbox.h"

#include <fmt/format.h>

namespace Corvanta::Server {

// The networks' shares are given for a network's own; each wider one holds `NetworkShares::kWiderHolds`
// times as much (see there). Everybody's are the server's, whoever asks.
WhoPays::WhoPays(Database& database, Outbox& outbox)
    : m_Outbox(outbox),
      m_RemoteCodeRequests(database, "remote codes asked for", {20, TimeSpan::FromSeconds(30)}),
      m_AbsentRemoteCodeChecks(database, "remote codes checked", {10, TimeSpan::FromSeconds(30)}),
      m_AbsentRemoteCodeChecksInAll(database, "remote codes checked in all", 2000,
                                    TimeSpan::FromSeconds(1.8)),
      m_MailsByNetwork(database, "mails by network", {120, TimeSpan::FromSeconds(30)}),
      m_MailsInAll(database, "mails in all", 5000, TimeSpan::FromSeconds(0.72)),
      m_OwnMails(database, "addresses' own mails", 1, TimeSpan::FromHours(1)),
      m_OwnMailsByNetwork(database, "addresses' own mails by network", {20, TimeSpan::FromMinutes(3)}),
      m_NewDeviceCodesByNetwork(database, "new devices' codes by network", {20, TimeSpan::FromMinutes(3)}),
      m_KnownDeviceMailsInAll(database, "known devices' codes in all", 2000, TimeSpan::FromSeconds(1.8)),
      m_ResetMailsInAll(database, "resets in all", 2000, TimeSpan::FromSeconds(1.8)),
      m_ConfirmationsInAll(database, "confirmations in all", 2000, TimeSpan::FromSeconds(1.8)),
      m_SignUpsByNetwork(database, "sign-ups by network", {20, TimeSpan::FromMinutes(3)}),
      m_SignUpsInAll(database, "sign-ups in all", 1000, TimeSpan::FromSeconds(3.6)),
      m_AddressChecks(database, "addresses checked", {20, TimeSpan::FromSeconds(10)}) {}

FailureLimit& WhoPays::MailsInAll(MailKind kind) {
    switch (kind) {
    case MailKind::Confirmation: return m_ConfirmationsInAll;
    case MailKind::KnownDevice: return m_KnownDeviceMailsInAll;
    case MailKind::Reset: return m_ResetMailsInAll;
    case MailKind::Awaited:
    case MailKind::NewDevice: break;
    }
    return m_MailsInAll;
}

bool WhoPays::TakeNewDeviceCode(const std::string& sender) {
    if (!m_MailsByNetwork.TryFail(sender))
        return false;
    if (!m_NewDeviceCodesByNetwork.TryFail(sender)) {
        m_MailsByNetwork.Undo(sender);
        return false;
    }
    return true;
}

bool WhoPays::TakeShared(FailureLimit& everybodys, bool isCounted) {
    if (isCounted ? everybodys.TryFail("") : everybodys.Allows(""))
        return true;
    // Once a minute, with how many since: a flood shows in the log without a line for each request.
    QuietLog::Error(fmt::format("Everybody's allowance of {0} is spent", everybodys.Name()));
    return false;
}

WhoPays::MailRoom WhoPays::TakeMail(const std::string& sender, MailKind kind, const std::string& address,
                                    bool isMailed) {
    // A sign-up's confirmation may take half the outbox at most, and goes first when a mail that somebody
    // waits for finds it full.
    if (kind == MailKind::Confirmation &&
        (m_Outbox.Held() >= kMostMailsHeld || m_Outbox.HeldFirstToGo() >= kMostMailsHeld / 2))
        return {};
    MailRoom room;
    // The sender's first of the hour for the address is the address's. Nobody else's requests, however many
    // accounts or networks beside the sender's they hold, spend it; a reset, or a known device's code, counts
    // besides on the shares of such firsts that the sender's networks have, apart from their other mail, so
    // that no other mail spends it and one customer's firsts take at most a quarter of its wider network's,
    // and past those shares it is mailed as any other. A code asked from a place that the address does
    // not know is counted on the sender's wider networks too, alike for every address: a network that could
    // mail made-up addresses past its wider ones' shares, or that finds only accounts' addresses mailed,
    // would be told which addresses have accounts.
    const bool hasOwnShare =
        kind == MailKind::KnownDevice || kind == MailKind::NewDevice || kind == MailKind::Reset;
    const std::string ownKey =
        hasOwnShare ? fmt::format("{0} {1}", int(kind),
                                  Bytes::ToHex(Bytes::Sha256(address + "\n" + sender).substr(0, 16)))
                    : "";
    if (hasOwnShare && m_OwnMails.TryFail(ownKey)) {
        if (kind == MailKind::NewDevice ? TakeNewDeviceCode(sender) : m_OwnMailsByNetwork.TryFail(sender)) {
            room = {.IsTaken = true, .Share = &m_OwnMails, .Key = ownKey};
        } else {
            m_OwnMails.Undo(ownKey);
            if (kind == MailKind::NewDevice)
                return {};
            // Its networks have asked for many addresses' own: mailed as any other.
        }
    }
    if (!room) {
        if (kind == MailKind::NewDevice ? !TakeNewDeviceCode(sender) : !m_MailsByNetwork.TryFail(sender))
            return {};
        if (!TakeShared(MailsInAll(kind), isMailed)) {
            m_MailsByNetwork.Undo(sender);
            if (kind == MailKind::NewDevice)
                m_NewDeviceCodesByNetwork.Undo(sender);
            return {};
        }
        room = {.IsTaken = true, .Share = isMailed ? &MailsInAll(kind) : nullptr};
    }
    if (isMailed && kind != MailKind::Confirmation && m_Outbox.Held() >= kMostMailsHeld &&
        !m_Outbox.DropFirstToGo()) {
        GiveBack(room);
        return {};
    }
    return room;
}

void WhoPays::GiveBack(const MailRoom& room) {
    if (room.Share)
        room.Share->Undo(room.Key);
}

TimeSpan WhoPays::TakeSignUp(const std::string& network) {
    if (!m_SignUpsByNetwork.TryFail(network))
        return std::max(m_SignUpsByNetwork.WaitFor(network), TimeSpan::FromSeconds(1));
    if (!TakeShared(m_SignUpsInAll)) {
        m_SignUpsByNetwork.Undo(network);
        return std::max(m_SignUpsInAll.WaitFor(""), TimeSpan::FromSeconds(1));
    }
    return {};
}

void WhoPays::GiveBackSignUp(const std::string& network) {
    m_SignUpsByNetwork.Undo(network);
    m_SignUpsInAll.Undo("");
}

bool WhoPays::TakeAddressCheck(const std::string& network) {
    return m_AddressChecks.TryFail(network);
}

bool WhoPays::TakeRemoteCode(const std::string& network) {
    return m_RemoteCodeRequests.TryFail(network);
}

bool WhoPays::MayCheckRemoteCode(const std::string& network) const {
    return m_AbsentRemoteCodeChecks.Allows(network);
}

void WhoPays::CountAbsentRemoteCode(const std::string& network) {
    if (m_AbsentRemoteCodeChecks.TryFail(network))
        TakeShared(m_AbsentRemoteCodeChecksInAll);
}

} // namespace Corvanta::Server
