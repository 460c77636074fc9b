#pragma once

namespace Corvanta::Server {

class Database;

/// The store's schema is numbered, in a one-row table `schema_version`. Version 1 is the tables that each
/// service makes at start, as every store made before the numbering has them; a store without the row is
/// at version 1. Each later version is a step for each engine, applied once, in order, each in a
/// transaction of its own, by the server at start. Several servers that start at once take turns.
namespace Schema {

constexpr int kVersion = 2;

/// Brings the store up to `kVersion`, after the services have made their tables. A store of a later
/// version than this server knows stops it, with a `DatabaseException`.
void Upgrade(Database& database);

int VersionOf(Database& database);

} // namespace Schema
} // namespace Corvanta::Server
