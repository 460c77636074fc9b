#pragma once

namespace Corvanta::Server {

class Database;

/// Brings the addresses that an older server stored to their canonical form (`Addresses`), as a step of
/// the schema.
namespace StoredAddresses {

/// Each account's address is rewritten in its canonical form and given its skeleton. Where several accounts
/// have one canonical form, the one already stored in it keeps it, or else the one made first (on
/// PostgreSQL, which keeps no order of making, the one of the lowest id); the others' addresses stay as they
/// were stored. The codes, links, held passwords, known devices, parents' addresses and waiting mail follow,
/// and the counts kept by address are kept by skeleton. A mailed code whose address changes is let go: it was
/// drawn for the old spelling, and lasts minutes.
void Canonicalise(Database& database);

} // namespace StoredAddresses
} // namespace Corvanta::Server
