#pragma once

#include "rules/commands/GameCommand.h"

#include <memory>

namespace Corvanta::Json {
struct Options;
}

/// The text in which commands are sent and stored. Every object names its type in a first member
/// "$type", such as "Corvanta.PassTurnCommand, Corvanta", and absent members are left out.
namespace Corvanta::CommandJson {

/// With the options that the server and the stored games read. The client passes its payload options,
/// which write the same text. The command's own "$type" is written whatever they say: it is how a reader
/// knows which command it holds.
std::string Write(const GameCommand& command);
std::string Write(const GameCommand& command, const Json::Options& options);

/// Throws `Json::Exception` unless the text is one of the commands and names only types that commands
/// hold. Whether the move is legal is for `Execute` to say.
std::shared_ptr<GameCommand> Read(std::string_view text);
std::shared_ptr<GameCommand> Read(std::string_view text, const Json::Options& options);

} // namespace Corvanta::CommandJson
