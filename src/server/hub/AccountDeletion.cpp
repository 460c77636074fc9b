#include "server/hub/AccountDeletion.h"

namespace Corvanta::Server {

const std::string_view AccountDeletion::kConsentSubject = "Your child asks to use Corvanta";

AccountDeletion::AccountDeletion(Database& database, HubAccounts& accounts, HubTokens& tokens)
    : m_Database(database), m_Accounts(accounts), m_Tokens(tokens) {}

void AccountDeletion::Erase(const PlayerProfile& account, const std::string& address) {
    const std::string& id = account.VellowayId;
    // Others' block lists are kept in their profiles; an id is 32 random hex digits, so finding it in the
    // text finds only the accounts that name it.
    for (const std::string& other :
         m_Database.Read("SELECT id FROM hub_accounts WHERE id != ? AND instr(profile, ?) > 0", {id, id}))
        if (auto profile = m_Accounts.Find(other)) {
            std::erase(profile->BlockedUserIds, id);
            m_Accounts.Save(*profile);
        }
    // Through the tokens, so that none of the account's is still known to them.
    m_Tokens.EndAllBut(id);
    m_Database.Write("DELETE FROM hub_remote_codes WHERE account_id = ?", {id});
    m_Database.Write("DELETE FROM hub_email_codes WHERE address = ?", {address});
    m_Database.Write("DELETE FROM hub_email_code_requests WHERE address = ?", {address});
    m_Database.Write("DELETE FROM hub_known_devices WHERE address = ?", {address});
    m_Database.Write("DELETE FROM hub_links WHERE account_id = ?", {id});
    m_Database.Write("DELETE FROM hub_link_mails WHERE address = ?", {address});
    m_Database.Write("DELETE FROM hub_passwords WHERE account_id = ?", {id});
    m_Database.Write("DELETE FROM hub_held_passwords WHERE address = ?", {address});
    m_Database.Write("DELETE FROM hub_cloud_saves WHERE account_id = ?", {id});
    m_Database.Write("DELETE FROM hub_outbox WHERE recipient = ?", {address});
    m_Database.Write("DELETE FROM hub_friends WHERE owner = ? OR other = ?", {id, id});
    m_Database.Write("DELETE FROM hub_reports WHERE instr(report, ?) > 0", {id});
    // A parent's mail about this child goes too, and the count of the links mailed to the parent for it,
    // unless the parent has another child here, whose mail and links could not be told from this one's.
    m_Database.Write(
        "DELETE FROM hub_outbox WHERE subject = ? AND recipient IN (SELECT parent_address FROM "
        "child_records mine WHERE account_id = ? AND NOT EXISTS (SELECT 1 FROM child_records other "
        "WHERE other.parent_address = mine.parent_address AND other.account_id != mine.account_id))",
        {std::string(kConsentSubject), id});
    for (const std::string& parent : m_Database.Read(
             "SELECT parent_address FROM child_records mine WHERE account_id = ? AND NOT EXISTS (SELECT 1 "
             "FROM "
             "child_records other WHERE other.parent_address = mine.parent_address AND other.account_id != "
             "mine.account_id)",
             {id}))
        m_Database.Write("DELETE FROM hub_link_mails WHERE address = ?", {parent});
    m_Database.Write("DELETE FROM child_records WHERE account_id = ?", {id});
    // She leaves her groups; one whose last member she was ends, as it does when its last member leaves.
    m_Database.Write("DELETE FROM hub_group_members WHERE member = ?", {id});
    m_Database.Write("DELETE FROM hub_groups WHERE id NOT IN (SELECT group_id FROM hub_group_members)", {});
    m_Accounts.Delete(id);
}

} // namespace Corvanta::Server
