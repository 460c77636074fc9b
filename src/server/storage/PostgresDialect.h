#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Server {

/// The services' SQL is SQLite's. What has a plain equivalent in PostgreSQL is translated here, once per
/// statement, so that the services need not know which engine they write to: numbered placeholders,
/// `INSERT OR IGNORE`, 64-bit integers and identity columns, SQLite's JSON and text functions, and its
/// catalogue. Nothing inside a quoted string is touched. What has no plain equivalent (`INSERT OR REPLACE`,
/// an upsert without a target) is written in SQL that both engines speak.
namespace PostgresDialect {

std::string Translate(std::string_view sql);

/// Whether the statement can be prepared; others (tables, transactions, settings) are run as they are.
bool IsPreparable(std::string_view translated);

} // namespace PostgresDialect
} // namespace Corvanta::Server
