#pragma once

namespace Corvanta::Server {

class Database;

/// The store's schema is numbered, in a one-row table `schema_version`. Version 1 is the tables that each
/// service makes at start, as every store made before the numbering has them; a store without the row is
/// at version 1. Each later version is a step for each engine, applied once, in order, each in a
/// transaction of its own, by the server at start. Several servers that start at once take turns.
namespace Schema {

constexpr int kVersion = 9;

/// Brings the store up to `kVersion`, after the services have made their tables. A store of a later
/// version than this server knows stops it, with a `DatabaseException`.
void Upgrade(Database& database);

int VersionOf(Database& database);

/// Holds the schema against the other servers until the open group is committed, so that two servers that
/// start at once on an empty store do not both make the same tables. Before the services make theirs.
Database& Held(Database& database);

} // namespace Schema
} // namespace Corvanta::Server
