#include "multiplayer/records/AIPlayerType.h"

#include <stdexcept>

namespace Corvanta::AIPlayerTypeExtensions {

std::string GetLocKey(AIPlayerType type) {
    if (type < AIPlayerType::Uninitialised || type > AIPlayerType::COUNT)
        throw std::out_of_range("The argument \"type\" is not a difficulty: " + ToString(type));
    return type == AIPlayerType::Uninitialised || type == AIPlayerType::COUNT
               ? ""
               : "Lobby/Text/" + ToString(type);
}

std::string GetAIAssetName(AIPlayerType type) {
    switch (type) {
    case AIPlayerType::Easy: return AI_Sprite_Easy;
    case AIPlayerType::Medium: return AI_Sprite_Normal;
    case AIPlayerType::Expert: return AI_Sprite_Hard;
    default: throw std::invalid_argument("AI Sprite not set for type " + ToString(type));
    }
}

} // namespace Corvanta::AIPlayerTypeExtensions
