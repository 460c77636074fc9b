/*
 * Sends two independent load requests for one seat, carriage and locomotive, and passes whichever
 * model arrives to the matching setter of the token view. The two may finish in either order.
 */
#include "session/viewstates/opening/SeatTrainTemplates.h"

#include "app/assets/PlayerAssetManager.h"
#include "board/claims/TrainTokenView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void SetSeatTrainTemplates(const Tracked* owner, PlayerAssetManager& assets, TrainTokenView& tokens,
                           const GameState& state, PlayerIdType seat, Action onEachSet) {
    using Setter = void (TrainTokenView::*)(PlayerIdType, Colour, Template);
    const LobbyUserData& user = UserInSeat(state, seat);
    const Colour tint = TintOfSeat(state, seat);
    const auto request = [&](const std::string& modelId, Setter set, const Template& fallback) {
        // The callbacks can run after this function has returned, so the fallback, setter and tint
        // are captured by value. The token view is captured by reference and must therefore live
        // at least as long as the owner that guards both callbacks.
        const auto onLoaded =
            WhileAlive(owner, [&tokens, seat, tint, set, fallback, onEachSet](Template model) {
                (tokens.*set)(seat, tint, model ? std::move(model) : fallback);
                Invoke(onEachSet);
            });
        const auto onFailed = WhileAlive(owner, [&tokens, seat, tint, set, fallback, onEachSet] {
            (tokens.*set)(seat, tint, fallback);
            Invoke(onEachSet);
        });
        assets.GetTrainTemplate(modelId, onLoaded, onFailed);
    };
    request(user.CarriageId, &TrainTokenView::SetCarriage, tokens.GetFallbackCarriageTemplate());
    request(user.LocomotiveId, &TrainTokenView::SetLocomotive, tokens.GetFallbackLocomotiveTemplate());
}

} // namespace Corvanta
