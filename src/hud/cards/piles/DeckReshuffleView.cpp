/*
 * Plays the reshuffle with a pool of cards that is built once and reused. Reshuffle() assembles
 * the whole sequence up front: GetCard() hands out pool cards in order through m_NextFreeCard,
 * while Cut(), Riffle() and Settle() return the parts, and a flight to the deck ends the run.
 * Settle() relies on the count that Riffle() leaves behind, so the parts must be built in that
 * order.
 */
#include "hud/cards/piles/DeckReshuffleView.h"

#include "core/Random.h"
#include "engine/scene/Fields.h"
#include "hud/cards/themes/ThemedSceneObject.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(DeckReshuffleView)

constexpr float kSettleTime = 0.5f;
// Riffled cards land turned by a random amount within this much either way, until Settle()
// straightens them.
constexpr int kMaxRiffleTurn = 10;

void DeckReshuffleView::Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI, GameState& gameState,
                                  ICardServices& services) {
    m_TrainDeckUI = &trainDeckUI.Value;
    m_GameState = &gameState;
    m_Services = &services;
}

void DeckReshuffleView::ReadFields(const Fields& fields) {
    fields.Require("card", m_Card);
    fields.Require("cardsParent", m_CardsParent);
    fields.Require("screenTop", m_ScreenTop);
    fields.Require("screenMiddle", m_ScreenMiddle);
    fields.Require("leftDeckPos", m_LeftDeckPos);
    fields.Require("rightDeckPos", m_RightDeckPos);
}

void DeckReshuffleView::OnCreated() {
    for (int i = 0; i < kMaxCards; ++i)
        m_CardPool.push_back(m_Card.Instantiate(m_CardsParent));
    ResetCards();
    // Applying the theme switches themed cards on, so the idle ones are kept under a hidden parent.
    m_CardsParent.SetActive(false);
}

void DeckReshuffleView::ResetCards() {
    for (const SceneObject& card : m_CardPool)
        card.SetActive(false);
    m_NextFreeCard = 0;
}

SceneObject DeckReshuffleView::GetCard(SceneObject place, bool isVisible) {
    const SceneObject card = m_CardPool.at(m_NextFreeCard++);
    // Applying the theme switches the card on or off by itself, so isVisible has to be set after
    // it.
    card.GetComponent<ThemedSceneObject>()->UpdateObjectState(m_GameState->Theme.get());
    CardPose::Matching(place).ApplyTo(card);
    card.SetActive(isVisible);
    return card;
}

Tween DeckReshuffleView::MoveCard(SceneObject card, const CardPose& end, float normalTime) const {
    return end.MoveTo(card, m_Services->GetDeckReshuffleTime(normalTime)).OnStart([=] {
        card.SetActive(true);
    });
}

Task<> DeckReshuffleView::Reshuffle(int cardAmount) {
    // The completion step of an earlier run hides the parent, so that run must be over before this
    // one shows it.
    m_Run.Complete();
    ResetCards();
    m_CardsParent.SetActive(true);
    m_Run = Sequence(this);

    const SceneObject first = GetCard(m_ScreenTop, true);
    if (cardAmount > 2) {
        const SceneObject second = GetCard(m_ScreenMiddle, false);
        // It lies just behind the first card until the cut.
        second.SetSiblingIndex(0);
        m_Run.Append(Cut(first, second));
        // Two cards are already taken from the pool: an amount of 10 riffles 8 more, while 45 is
        // capped at 30 and riffles 28, which uses up the pool exactly.
        m_Run.Append(Riffle(std::min(cardAmount, kMaxCards) - 2, first, second));
        // The reset runs during playback and hides the first card too; MoveCard() shows it again
        // as it leaves for the deck.
        m_Run.Append(Settle()).AppendCallback([this] { ResetCards(); });
    }
    const auto onDeck = CardPose::Matching(m_TrainDeckUI->GetObject("DeckTransformReference"));
    return m_Run.Append(MoveCard(first, onDeck, m_EndMoveTime))
        .OnComplete([this] {
            ResetCards();
            m_CardsParent.SetActive(false);
        })
        .Done();
}

Sequence DeckReshuffleView::Cut(SceneObject first, SceneObject second) {
    return Sequence(this)
        .Append(MoveCard(first, CardPose::Matching(m_ScreenMiddle), m_InitialMoveTime))
        .AppendCallback([this] { StartShuffleSound(); })
        .Append(MoveCard(first, CardPose::Matching(m_RightDeckPos), m_InitialMoveTime))
        .Join(MoveCard(second, CardPose::Matching(m_LeftDeckPos), m_InitialMoveTime));
}

Sequence DeckReshuffleView::Riffle(int cardCount, SceneObject first, SceneObject second) {
    const Sequence riffle(this);
    const auto middle = CardPose::Matching(m_ScreenMiddle);
    for (int i = 0; i < cardCount; ++i) {
        CardPose askew = middle;
        askew.Turn += float(Random::Range(-kMaxRiffleTurn, kMaxRiffleTurn));
        // Cards leave the left and right halves in turn. They are taken hidden while the sequence
        // is built, and appear as their own move starts.
        riffle.Append(
            MoveCard(GetCard(i % 2 == 0 ? m_LeftDeckPos : m_RightDeckPos, false), askew, m_ShuffleTime));
    }
    // The two halves' last cards land on top of the riffled pile.
    for (const SceneObject& card : {first, second})
        riffle.AppendCallback([card] { card.SetAsLastSibling(); })
            .Append(MoveCard(card, middle, m_ShuffleTime));
    return riffle.AppendCallback([this] { EndShuffleSound(); });
}

Sequence DeckReshuffleView::Settle() {
    const Sequence settle(this);
    // The counter still holds the number of cards handed out for this run, so idle pool cards are
    // left alone.
    for (const SceneObject& card : std::span(m_CardPool).first(m_NextFreeCard))
        settle.Insert(0, CardPose::Matching(m_ScreenMiddle).MoveTo(card, kSettleTime));
    return settle;
}

void DeckReshuffleView::StartShuffleSound() {
    // Without the flag, the intro's callback could start the loop after EndShuffleSound() had
    // stopped it.
    m_IsShuffleSounding = true;
    m_Services->PlaySound("SFX_CardShuffleIntro", true, WhileAlive(this, [this] {
                              if (m_IsShuffleSounding)
                                  m_Services->PlaySound("SFX_CardShuffleLoop");
                          }));
}

void DeckReshuffleView::EndShuffleSound() {
    m_IsShuffleSounding = false;
    m_Services->StopSound("SFX_CardShuffleLoop");
    m_Services->PlaySound("SFX_CardShuffleOutro");
}

void DeckReshuffleView::OnDestroyed() {
    // Leaving the game in mid-shuffle must not take the loop into the menus.
    if (m_IsShuffleSounding)
        m_Services->StopSound("SFX_CardShuffleLoop");
}

} // namespace Corvanta
