#pragma once

#include "core/Event.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class GameState;
class PlayerAssetManager;
class TrainTokenView;

/// Gives the seat its carriage and locomotive in its colour, as soon as each is loaded. A model that is
/// missing or fails to load is replaced by the view's fallback, so that the trains are never held up.
/// `onEachSet` runs after each of the two, while `owner` lives.
void SetSeatTrainTemplates(const Tracked* owner, PlayerAssetManager& assets, TrainTokenView& tokens,
                           const GameState& state, PlayerIdType seat, Action onEachSet = {});

} // namespace Corvanta
