#pragma once

#include "rules/commands/GameCommand.h"

#include <memory>

/// The text in which commands are sent and stored. Every object names its type in a first member
/// "$type", such as "Corvanta.PassTurnCommand, Corvanta", and absent members are left out.
namespace Corvanta::CommandJson {

std::string Write(const GameCommand& command);

/// Throws `Json::Exception` unless the text is one of the commands and names only types that commands
/// hold. Whether the move is legal is for `Execute` to say.
std::shared_ptr<GameCommand> Read(std::string_view text);

} // namespace Corvanta::CommandJson
