#include "board/extras/PostcardView.h"

#include "app/audio/SFXController.h"
#include "app/settings/GameSpeedManager.h"
#include "app/text/LocKeys.h"
#include "board/IBoardHud.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

constexpr float kPauseAfterStamp = 0.2f, kCountryPause = 1, kTypingTime = 1;
constexpr float kPictureSide = 180;

} // namespace

CORVANTA_COMPONENT(PostcardView)

void PostcardView::Construct(GameState& gameState, SFXController& sfx, DestinationCardMapProvider& maps,
                             IBoardHud& hud, GameSpeedManager& gameSpeed, DestinationCardProvider& tickets) {
    m_GameState = &gameState;
    m_SfxController = &sfx;
    m_DestinationCardMapProvider = &maps;
    m_Hud = &hud;
    m_GameSpeedManager = &gameSpeed;
    m_DestinationCardProvider = &tickets;
}

void PostcardView::ReadFields(const Fields& fields) {
    fields.Require("postcardTemplate", m_PostcardTemplate);
    fields.Read("finalScale", m_FinalScale);
    fields.Read("rotationDuration", m_RotationDuration);
    fields.Read("endInterval", m_EndInterval);
    fields.Read("moveToMiddleDuration", m_MoveToMiddleDuration);
    fields.Read("postcardRevealEase", m_PostcardRevealEase);
}

Task<bool> PostcardView::ShowPostcard(const DestinationCardRawData* ticket, PlayerIdType localPlayer,
                                      bool isFinal, bool wasCompletedOnDraw) {
    const SceneObject postcard = CreatePostcard(*ticket);
    DestinationCardInstantiationData data(*ticket, *m_DestinationCardMapProvider);
    data.Parent = postcard.Find("Ticket");
    data.ShowCompletionTick = ticket->ConnectsToCountries();
    data.SetCountryTicketInstantiationData(*m_GameState, localPlayer, true, wasCompletedOnDraw, false);
    DestinationCardView& card =
        m_DestinationCardProvider->InstantiateDestinationCard(m_GameState->MapRow().ThemeId, data);
    card.SetCardData(*ticket);

    // A ticket that has only reached a better country was celebrated before.
    const bool isRepeat = ticket->ConnectsToCountries() && !data.IsFirstCountryCompletion();
    const auto timed = [&](float seconds) {
        return m_GameSpeedManager->GetPostcardAnimationTime(seconds, isRepeat);
    };
    const Vector2 panel = m_Hud->GetPlayerHudPanelPos(localPlayer, true);
    postcard.SetWorldPosition(panel);
    postcard.SetLocalScale({0, 0});

    const Sequence show(postcard.AsTarget());
    show.Append(Tweens::MoveLocal(postcard, {0, 0}, timed(m_MoveToMiddleDuration)))
        .Join(Tweens::Scale(postcard, Vector2(m_FinalScale), timed(m_MoveToMiddleDuration)))
        .AppendCallback([this, &card, localPlayer] { Stamp(card, localPlayer); })
        .AppendInterval(timed(kPauseAfterStamp));
    if (isFinal && m_GameSpeedManager->ShouldFlipPostcard())
        show.Append(TurnToPicture(postcard, ticket->BiomeCity,
                                  ticket->ConnectsToCountries() && !isRepeat ? kCountryPause : 0));
    show.AppendInterval(isRepeat ? kCountryPause : 0)
        .Append(Tweens::Flip(postcard, 0, timed(m_RotationDuration / 2)))
        .Append(Tweens::Move(postcard, panel, timed(m_RotationDuration / 2)))
        .Join(Tweens::Scale(postcard, {0, 0}, timed(m_RotationDuration / 2)))
        .OnComplete([postcard] { postcard.Destroy(); });
    co_await show.Done();
    co_return true;
}

SceneObject PostcardView::CreatePostcard(const DestinationCardRawData& ticket) const {
    const std::string picture = fmt::format("Postcard_{0}", ticket.Biome);
    if (!Assets::HasSprite(picture))
        throw std::out_of_range(fmt::format("biome: there is no postcard for {0}", ticket.Biome));
    const SceneObject postcard = m_PostcardTemplate.Instantiate(Object());
    postcard.SetProperty("picture", picture);
    return postcard;
}

void PostcardView::Stamp(DestinationCardView& card, PlayerIdType localPlayer) const {
    const DestinationCardRawData& ticket = card.CardData();
    m_SfxController->Play("SFX_PostcardStamp");
    if (!ticket.ConnectsToCountries())
        return card.ShowCompletionTick(true);
    const int country =
        DestinationTicketUtilities::GetBestConnectedCountryIndex(*m_GameState, ticket, localPlayer);
    m_SfxController->Play(GetCountryCompletionSfx(ticket.PointsArray, std::max(country, 0)));
}

std::string PostcardView::GetCountryCompletionSfx(const std::vector<int>& points, int countryIndex) {
    const int reached = points.at(countryIndex);
    return fmt::format("SFX_CountryTicketCompletion{0}", reached == points.front()  ? 1
                                                         : reached == points.back() ? 3
                                                                                    : 2);
}

Sequence PostcardView::TurnToPicture(SceneObject postcard, const std::string& cityName, float pause) const {
    const std::string greeting =
        Localisation::Translate(LocKeys::InGame::TEXT_POSTCARD_WELCOME, {{"CityName", cityName}});
    postcard.SetProperty("greeting", greeting);
    return Sequence(postcard.AsTarget())
        .AppendCallback([this, postcard] {
            m_SfxController->Play("SFX_CardFlip");
            // A picture may bring a little train that runs across it once it shows.
            if (const SceneObject train = postcard.Find("TrainAnimation"))
                train.SetActive(true);
        })
        .AppendInterval(pause)
        .Append(Tweens::Flip(postcard, kPictureSide, m_RotationDuration).SetEase(m_PostcardRevealEase))
        .AppendCallback([this] { m_SfxController->Play("SFX_PostcardTrain"); })
        .Append(Tweens::Property(postcard, "typed", 1, kTypingTime).SetEase(Ease::Linear))
        .AppendInterval(m_EndInterval);
}

Task<> PostcardView::ShowPostcardAtIndex(int index) {
    const DestinationCardRawData* ticket =
        m_GameState->Tickets().GetAllDestinationCardRawData().at(index).get();
    co_await ShowPostcard(ticket, PlayerIdType::Player1, false, false);
    co_await ShowPostcard(ticket, PlayerIdType::Player1, true, false);
}

} // namespace Corvanta
