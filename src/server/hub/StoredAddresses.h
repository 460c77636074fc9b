#pragma once

namespace Corvanta::Server {

class Database;

/// Brings the addresses that an older server stored to their canonical form (`Addresses`), as a step of
/// the schema.
namespace StoredAddresses {

/// Each account's address is rewritten in its canonical form. Where several accounts have one canonical
/// form, the one already stored in it keeps it, or else the one made first (on PostgreSQL, which keeps no
/// order of making, the one of the lowest id); the others' addresses stay as they were stored, and they
/// sign in by password as before. The codes, links, held passwords, known devices, parents' addresses and
/// waiting mail follow.
///
/// The counts kept by address (codes and links mailed in the hour) are kept by canonical form. A store
/// whose accounts have skeletons, from the server that counted look-alikes together, kept them by
/// skeleton: each account's address is given the counts of its skeleton, which are then forgotten, with
/// those of addresses that no account holds. That may count an account a look-alike's mails for the rest
/// of the hour, and never fewer than its own. The skeletons are then dropped. A mailed code whose address
/// changes is let go: it was drawn for the old spelling, and lasts minutes.
void Canonicalise(Database& database);

} // namespace StoredAddresses
} // namespace Corvanta::Server
