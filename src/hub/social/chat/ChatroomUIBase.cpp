/*
 * Shows a chat's messages as pooled rows, takes typed text, and moves the panel out of the
 * keyboard's way. Placing a row gives it its message at once and lists it in m_Messages; the
 * sender's name and avatar follow when the profile arrives. Rows are put in the order of their ids
 * only when OrderChatMessages is called. Button presses and typed text leave through events for
 * others to act on. Hiding clears the rows and replaces m_Generation; methods that wait hold a
 * weak reference to it and stop once it has expired, because by then the row may show another
 * message.
 */
#include "hub/social/chat/ChatroomUIBase.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollList.h"
#include "hub/core/HubManager.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/extensions/DateTimeExtensions.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/utils/TextFontChecker.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

constexpr std::string_view kDefaultAvatar = "DEFAULT_USER";

bool IsGroupMessage(const ChatMessage& message) {
    return message.ChannelType == ChatMessageChannelType::Group;
}

// Without a registered provider cross-play counts as off.
bool IsCrossPlayEnabled() {
    const auto* crossPlay = Engine::Current().ProjectContainer().TryResolve<ILumoraCrossPlayProvider>();
    return crossPlay && crossPlay->GetCrossPlayStatus();
}

// Splits UTF-8 into code points. The lead byte gives the length and the first bits, the following
// bytes six bits each: E2 82 AC has length 3, starts with 2, then becomes 0x82 and finally 0x20AC.
// A sequence cut off by the end of the text is built from the bytes that are there, without
// reading past the end.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// The inverse of CodePoints: each branch covers the range that fits its byte count, so 0x20AC
// takes the third one and gives E2 82 AC again.
std::string Utf8(const std::u32string& points) {
    std::string text;
    for (const char32_t point : points) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

} // namespace

CORVANTA_COMPONENT(ChatroomUIBase)

ChatroomUIBase::ChatroomUIBase() = default;
ChatroomUIBase::~ChatroomUIBase() = default;

UITools::BindingManager& ChatroomUIBase::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void ChatroomUIBase::OnCreated() {
    UI().ShowSceneObject("InvalidCharacterWarning", false);
    MakeRowsAndLayers("ChatroomUIBase");
    m_KeyboardAreaProvider = KeyboardAreaProviderBase::CreateForPlatform();
    // Going to the background closes the keyboard, as leaving the input does. The bus may end before the
    // view, so the view never reaches back to it: once the view is gone its handler does nothing.
    if (auto* bus = Engine::Current().ProjectContainer().TryResolve<Lumora::Core::MessageBus::IMessageBus>())
        bus->SubscribeToMessage<Lumora::Core::Message::ApplicationPausedMessage>(WhileAlive(
            this, [this](const Lumora::Core::Message::ApplicationPausedMessage&) { OnApplicationPaused(); }));

    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressedCB(); });
    UI().SetButtonCallback("GroupInfoButton", [this] { OnInfoButtonPressedCB(); });
    UI().SetButtonCallback("SendChatMessageButton", [this] { OnSendButtonPressedCB(); });
    UI().SetButtonCallback("CreateGameButton", [this] { OnCreateGameButtonPressedCB(); });
    UI().SetButtonCallback("ScrollToBottomButton", [this] { OnScrollToBottomButtonPressedCB(); });
    // Both stay disabled until EnableButtonInteractions is called.
    UI().SetButtonInteractable("GroupInfoButton", false);
    UI().SetButtonInteractable("CreateGameButton", false);
    ShowUI(false);

    if (!UI().HasBinding("MessageInput")) {
        Log::Error("[m_MessageInput] is null");
        return;
    }
    UI().SetInputFieldOnValueChangedCallback("MessageInput",
                                             [this](const std::string& text) { OnInputValueChanged(text); });
    UI().SetInputFieldOnSelectCallback("MessageInput", [this](const std::string&) { OnInputSelected(); });
    UI().SetInputFieldOnDeselectCallback("MessageInput", [this](const std::string&) { OnInputDeselected(); });
    UI().SetInputFieldOnEndEditCallback("MessageInput", [this](const std::string&) { OnInputEndEdit(); });
    if (auto* input = UI().GetObject("MessageInput").GetComponent<InputField>())
        input->OnSubmitted.Add(this, [this](const std::string&) { SendMessageOnInputFieldSubmit(); });
    // Reaching the foot by hand also puts the scroll button away; y is 0 at the foot.
    if (auto* list = UI().GetObject("ScrollList").GetComponent<ScrollList>())
        list->OnScrolled.Add(this, [this](Vector2 position) {
            if (position.y <= 0)
                UI().ShowSceneObject("ScrollToBottomButton", false);
        });
}

// Separate from OnCreated so that a derived view can have the same rows and layers without the
// input and buttons; owner only goes into the names of the scene objects. Sent and received rows
// have a pool each, since they are made from different templates under the same content object.
void ChatroomUIBase::MakeRowsAndLayers(std::string_view owner) {
    const SceneObject content = UI().GetObject("ScrollContent");
    const auto pool = [&](std::string_view name) { return Assets::LoadTemplate(name); };
    m_TextSentPool = std::make_unique<TemplatePool<ChatMessagePanel>>(pool(kTextSentTemplate), content);
    m_TextReceivedPool =
        std::make_unique<TemplatePool<ChatMessagePanel>>(pool(kTextReceivedTemplate), content);
    m_InviteSentPool =
        std::make_unique<TemplatePool<GameInvitePanelBase>>(pool(kInviteSentTemplate), content);
    m_InviteReceivedPool =
        std::make_unique<TemplatePool<GameInvitePanelBase>>(pool(kInviteReceivedTemplate), content);
    m_GenericInviteSentPool =
        std::make_unique<TemplatePool<GenericGameInvitePanel>>(pool(kGenericInviteSentTemplate), content);
    m_GenericInviteReceivedPool =
        std::make_unique<TemplatePool<GenericGameInvitePanel>>(pool(kGenericInviteReceivedTemplate), content);
    m_StatusPool = std::make_unique<TemplatePool<ChatMessageStatusPanel>>(pool(kStatusTemplate), content);
    m_UnreadPool = std::make_unique<TemplatePool<ChatMessageStatusPanel>>(pool(kUnreadTemplate), content);

    if (UI().HasBinding("BackgroundPanel")) {
        const SceneObject background = UI().GetObject("BackgroundPanel");
        SafeAreaHelper::PositionDialog(background, UILayer::FullScreenOverlay);
        background.SetName(std::string(owner) + ".m_BackgroundPanel");
    }
    const SceneObject panel = UI().GetObject("Panel");
    SafeAreaHelper::PositionDialog(panel, UILayer::SafeFullScreenOverlay);
    panel.SetName(std::string(owner) + ".m_Panel");
}

// Hiding also empties the view, so a chat shown again has to be filled anew.
void ChatroomUIBase::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (UI().HasBinding("BackgroundPanel"))
        UI().ShowSceneObject("BackgroundPanel", isShow);
    if (!isShow)
        ClearRows();
}

// Returns the rows to their pools and forgets what pointed to them. The pools are tested because
// they exist only after MakeRowsAndLayers.
void ChatroomUIBase::ClearRows() {
    for (auto* pool : {m_TextSentPool.get(), m_TextReceivedPool.get()})
        if (pool)
            pool->ReleaseAllUsedInstances();
    for (auto* pool : {m_InviteSentPool.get(), m_InviteReceivedPool.get()})
        if (pool)
            pool->ReleaseAllUsedInstances();
    for (auto* pool : {m_GenericInviteSentPool.get(), m_GenericInviteReceivedPool.get()})
        if (pool)
            pool->ReleaseAllUsedInstances();
    for (auto* pool : {m_StatusPool.get(), m_UnreadPool.get()})
        if (pool)
            pool->ReleaseAllUsedInstances();
    m_UnreadBanner = nullptr;
    m_UnreadBannerBefore.reset();
    m_Messages.clear();
    m_AvatarManager = UIAvatarManager();
    // The new object matters here, not the number in it: dropping the old one expires the weak
    // references held by waiting methods, which then leave their rows alone.
    m_Generation = std::make_shared<int>(*m_Generation + 1);
}

// Buttons.

void ChatroomUIBase::OnBackButtonPressedCB() {
    // Marking comes first, while the rows are still there: a listener that hides the view empties
    // m_Messages, and then there would be nothing to mark.
    MarkAllMessagesAsRead();
    m_OnBackButtonPressed.Invoke();
}

void ChatroomUIBase::OnInfoButtonPressedCB() {
    m_OnInfoButtonPressed.Invoke();
}

void ChatroomUIBase::OnCreateGameButtonPressedCB() {
    m_OnCreateGameButtonPressed.Invoke();
}

void ChatroomUIBase::OnSendButtonPressedCB() {
    RaiseTypedText();
}

void ChatroomUIBase::SendMessageOnInputFieldSubmit() {
    Log::Info("ChatroomUI: SendMessageOnInputFieldSubmit");
    RaiseTypedText();
}

// Shared by the send button and the input's submit. The field is emptied before the event is
// raised, so a second trigger for the same text finds nothing to send, and a listener already sees
// an empty field.
void ChatroomUIBase::RaiseTypedText() {
    if (!UI().HasBinding("MessageInput")) {
        Log::Error("ChatroomUIBase: [m_MessageInput] is null");
        return;
    }
    const std::string text = UI().GetInputField("MessageInput").value_or("");
    if (text.empty())
        return;
    m_LastInputText.clear();
    UI().SetInputField("MessageInput", "");
    m_OnChatMessageSent.Invoke(text);
}

void ChatroomUIBase::OnScrollToBottomButtonPressedCB() {
    if (auto* list = UI().GetObject("ScrollList").GetComponent<ScrollList>())
        list->SetNormalisedPosition({0, 0});
    UI().ShowSceneObject("ScrollToBottomButton", false);
}

// Each typed character must be one the font draws; one it cannot is taken out again, with the warning.
void ChatroomUIBase::OnInputValueChanged(const std::string& text) {
    auto* input = UI().GetObject("MessageInput").GetComponent<InputField>();
    if (!input)
        return;
    const TextFontChecker::CharacterInput check = TextFontChecker::InputOf(*input);
    // Only the last character dropped is kept for the log, while all of them are taken out: of a,
    // X, b with X not in the font, kept holds a and b.
    std::u32string kept;
    std::optional<char32_t> dropped;
    for (const char32_t point : CodePoints(text)) {
        if (TextFontChecker::IsValidCharacterInFontAsset(check.FontHolds, point))
            kept.push_back(point);
        else
            dropped = point;
    }
    if (dropped) {
        Log::Warning(fmt::format("ChatroomUI: Could not render character [{0}] Unicode: [{1}]",
                                 Utf8(std::u32string(1, *dropped)), static_cast<std::uint32_t>(*dropped)));
        // Hidden first, so that showing it is a change even when an earlier character left it up.
        UI().ShowSceneObject("InvalidCharacterWarning", false);
        UI().ShowSceneObject("InvalidCharacterWarning", true);
        input->SetValue(Utf8(kept), false);
    }
    m_LastInputText = Utf8(kept);
}

// The keyboard.

void ChatroomUIBase::OnInputSelected() {
    m_OnChatInputFieldSelected.Invoke();
    if (!m_KeyboardAreaProvider)
        return;
    Log::Info("ChatroomUI: KeyboardOpened");
    // The area is watched only once the keyboard is fully open. The flag keeps a second callback
    // from starting another loop beside the running one.
    m_KeyboardAreaProvider->WaitForKeyboardFullyOpened([this] {
        Log::Info("ChatroomUI: KeyboardFullyOpened");
        if (!m_IsWatchingKeyboard) {
            m_IsWatchingKeyboard = true;
            m_KeyboardAreaPollingRoutine = WatchKeyboardArea();
        }
    });
}

// Also used when the app is paused. The flag falls first so the loop ends at its next check, and
// the last area is reset so that the same keyboard, opened again, counts as a change and moves the
// panel once more.
void ChatroomUIBase::OnInputDeselected() {
    Log::Info("ChatroomUI: KeyboardClosed");
    m_IsWatchingKeyboard = false;
    if (m_KeyboardAreaProvider)
        m_KeyboardAreaProvider->StopRoutines();
    m_LastKeyboardArea = {};
    ResetPanel();
}

// The input that stops editing is left, so that the keyboard's room goes with the keyboard. While the
// selection is already moving on, the input is being left anyway.
void ChatroomUIBase::OnInputEndEdit() {
    const SceneObject input = UI().GetObject("MessageInput");
    if (Selection::Current() == input)
        Selection::Set(SceneObject());
}

void ChatroomUIBase::OnApplicationPaused() {
    OnInputDeselected();
}

// Checks the keyboard's area once per frame and acts only on a change. It ends when the input is
// left or when the rows are cleared, whichever comes first. After a reset the last area is empty,
// so the first area with a size is applied at once.
Task<> ChatroomUIBase::WatchKeyboardArea() {
    const std::weak_ptr<int> alive = m_Generation;
    while (m_IsWatchingKeyboard && !alive.expired()) {
        const KeyboardArea area = m_KeyboardAreaProvider->CoveredArea();
        const KeyboardArea& last = m_LastKeyboardArea;
        if (area.X != last.X || area.Y != last.Y || area.Width != last.Width || area.Height != last.Height) {
            Log::Info(fmt::format("ChatroomUI: KeyboardCoveredArea size changed from [{0}x{1}] to [{2}x{3}]",
                                  last.Width, last.Height, area.Width, area.Height));
            m_LastKeyboardArea = area;
            // The panel goes back to full size first, because the adjustment subtracts from the
            // current size; without this, each change would shrink it further. Listeners therefore
            // hear closed and then opened on a change.
            ResetPanel();
            AdjustPanelToKeyboard(area);
        }
        co_await NextFrame();
    }
}

// The panel's foot moves up to the keyboard's top edge.
void ChatroomUIBase::AdjustPanelToKeyboard(const KeyboardArea& area) {
    const bool isFullscreen = VellowayHubGameExtensions::IsChatroomFullscreen(HubManager::HubGame());
    const float offset = isFullscreen ? 0.0f : 540.0f;
    const SceneObject panel = UI().GetObject("Panel");
    const Rect screen = panel.ScreenRect();
    // Guards the division below while the panel has no height on screen.
    if (screen.Size().y <= 0)
        return;
    // Turns screen pixels into the panel's own units: a panel 1080 units high that covers 2160
    // pixels gives 0.5, so a keyboard of 800 pixels takes 400 units. When not full screen, half of
    // an input field 100 units high adds 50, and the panel shrinks from 1080 to 630.
    const float localPerPixel = panel.Size().y / screen.Size().y;
    float extended = area.Height * localPerPixel;
    if (!isFullscreen) {
        extended += UI().GetObject("SendChatMessageInputField").Size().y / 2;
        Log::Info(fmt::format("extendedChatRoomHeight: [{0}]", extended));
    }
    const Vector2 size = panel.Size();
    panel.SetSize({size.x, std::max(0.0f, size.y - extended)});
    m_OnKeyboardOpened.Invoke(offset);
}

void ChatroomUIBase::ResetPanel() {
    m_OnKeyboardClosed.Invoke(0);
    UI().GetObject("Panel").StretchOverParent();
}

// Rows.

void ChatroomUIBase::AddChatStatusMessage(const ChatMessage& message, const std::string& rowId,
                                          ChatMessageStatusPanelType panelType) {
    ChatMessageStatusPanel& row = m_StatusPool->Get();
    if (message.MetadataJson && message.MessageType == ChatMessageType::SystemMessage) {
        // Unreadable metadata is only logged, so one bad notice does not stop the rest; the row is
        // placed all the same.
        try {
            const ChatSystemMessageMetadata metadata =
                ChatSystemMessageMetadata::FromJson(*message.MetadataJson);
            row.SetPanelFields(panelType, metadata.LocalisationTag(), metadata.TranslationStringParams());
        } catch (const std::exception& error) {
            Log::Error(std::string("Chatroom: a system notice's metadata cannot be read: ") + error.what());
        }
    }
    // The message must be set before Place, which may read its id for the unread banner.
    row.SetChatMessage(rowId, message);
    Place(row);
}

void ChatroomUIBase::Place(ChatRowBase& row) {
    m_Messages.push_back(&row);
    // The first row placed after the banner marks where the banner belongs, so the banner has to
    // be added just before the first unread message.
    if (m_UnreadBanner && !m_UnreadBannerBefore)
        m_UnreadBannerBefore = row.GetChatMessage().MsgId;
}

// At most one banner exists until the rows are cleared. It is not entered in m_Messages, so it
// never counts as a message when marking as read.
void ChatroomUIBase::AddUnreadMessageBanner(ChatMessageStatusPanelType type) {
    if (m_UnreadBanner)
        return;
    m_UnreadBanner = &m_UnreadPool->Get();
    m_UnreadBanner->SetPanelFields(type);
    m_UnreadBanner->Object().SetAsLastSibling();
}

// The message is taken by value because the wait may outlast the caller's. With no manager, sender
// id or profile the answer is the unknown user with the default avatar and IsKnown false; a known
// sender without an avatar gets the default too.
Task<ChatroomUIBase::Sender> ChatroomUIBase::SenderOf(ChatMessage message) {
    const std::string senderId = message.SenderId.value_or("");
    const HubManager::Profile profile = m_HubManager && !senderId.empty()
                                            ? co_await m_HubManager->GetPublicProfileAsync(senderId)
                                            : std::nullopt;
    if (!profile)
        co_return Sender{LumoraLocalisationStrings::TermText("Lumora/Social/UnknownUser"),
                         std::string(kDefaultAvatar), false};
    co_return Sender{profile->DisplayName,
                     profile->Avatar.empty() ? std::string(kDefaultAvatar) : profile->Avatar, true};
}

Task<> ChatroomUIBase::AddTextChatMessage(ChatMessage message, std::string rowId, bool isSent,
                                          std::string avatarId) {
    // The row takes its place before the profile is asked for, so it can be ordered and marked as
    // read while the name is still loading.
    ChatMessagePanel& row = isSent ? m_TextSentPool->Get() : m_TextReceivedPool->Get();
    row.SetChatMessage(rowId, message);
    Place(row);
    const std::weak_ptr<int> generation = m_Generation;
    const Sender sender = co_await SenderOf(message);
    if (generation.expired())
        co_return;
    // The caller's avatar is used only when it is given and the sender is known; otherwise the one
    // from SenderOf is taken.
    if (avatarId.empty() || !sender.IsKnown)
        avatarId = sender.AvatarId;
    row.SetPanelFields(IsGroupMessage(message) ? sender.Name : "", message.MessageText.value_or(""),
                       DateTimeExtensions::ToTimeRelativeString(message.Timestamp));
    m_AvatarManager.AddAvatarHolder(avatarId, row);
}

// The game's name comes from the hub's table of apps; the term falls back to the generic sentence.
std::string ChatroomUIBase::InvitationText(const BaseGameInvite& invite, bool weSent) const {
    const VellowayAppInfo* app = VellowayAppInfo::GetForGame(invite.GameInviteIsFor);
    const TermParameters parameters{{"Game", app ? app->AppName : ToString(invite.GameInviteIsFor)}};
    std::string text;
    if (LumoraLocalisationStrings::TryGetTranslation(invite.MessageLocTag, text, &parameters))
        return text;
    return LumoraLocalisationStrings::GetTranslation(
        weSent ? "Lumora/Social/Conversation/GameInvitation/You/Generic"
               : "Lumora/Social/Conversation/GameInvitation/Generic",
        &parameters, nullptr);
}

template <typename Row>
Row* ChatroomUIBase::PlaceInvite(TemplatePool<Row>& pool, const ChatMessage& message,
                                 const std::string& rowId, const BaseGameInvite& invite) {
    // Refused before a row is taken from the pool, so a refusal leaves nothing to return. Callers
    // must expect null.
    if (!invite.CanJoinInvite(IsCrossPlayEnabled()))
        return nullptr;
    Row& row = pool.Get();
    row.SetChatMessage(rowId, message);
    Place(row);
    row.SetSfxAction(m_PlaySfx);
    return &row;
}

Task<> ChatroomUIBase::AddGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                            BaseGameInvite invite, AcceptAction onAccepted,
                                            std::optional<Task<Sprite>> gameIcon) {
    // The placed row is dropped here; a derived view can call PlaceGameInvite itself to go on
    // working with it.
    co_await PlaceGameInvite(std::move(message), std::move(rowId), weSent, std::move(invite),
                             std::move(onAccepted), std::move(gameIcon));
}

// Gives the row back only when it may still be written to: null means the invitation cannot be
// joined or the rows were cleared during one of the two waits.
Task<GameInvitePanelBase*> ChatroomUIBase::PlaceGameInvite(ChatMessage message, std::string rowId,
                                                           bool weSent, BaseGameInvite invite,
                                                           AcceptAction onAccepted,
                                                           std::optional<Task<Sprite>> gameIcon) {
    GameInvitePanelBase* row =
        PlaceInvite(weSent ? *m_InviteSentPool : *m_InviteReceivedPool, message, rowId, invite);
    if (!row)
        co_return nullptr;
    // Set before the first wait, so the join button has its action while the profile loads. The
    // invitation and channel type are captured by value, as the row outlives this call; without
    // analytics the acceptance still goes through.
    row->SetButtonAction([this, invite, channelType = message.ChannelType, onAccepted] {
        Log::Info("Game Accepted!");
        if (ILumoraAnalytics* analytics = m_HubManager ? m_HubManager->LumoraAnalytics() : nullptr)
            analytics->GameInviteAcceptedThroughChat(invite.GameInviteIsFor, channelType);
        if (onAccepted)
            onAccepted();
    });
    const std::weak_ptr<int> generation = m_Generation;
    const Sender sender = co_await SenderOf(message);
    if (generation.expired())
        co_return nullptr;
    const bool isGroup = IsGroupMessage(message);
    m_AvatarManager.AddAvatarHolder(sender.AvatarId, *row);
    co_await row->SetPanelFields(isGroup ? sender.Name : "", InvitationText(invite, weSent),
                                 DateTimeExtensions::ToTimeRelativeString(message.Timestamp), invite,
                                 std::move(gameIcon));
    // Filling the fields waits as well, so the generation is tested a second time.
    co_return generation.expired() ? nullptr : row;
}

Task<> ChatroomUIBase::AddGenericGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                                   BaseGameInvite invite,
                                                   std::optional<Task<Sprite>> gameIcon,
                                                   AcceptAction onAccepted) {
    GenericGameInvitePanel* row =
        PlaceInvite(weSent ? *m_GenericInviteSentPool : *m_GenericInviteReceivedPool, message, rowId, invite);
    if (!row)
        co_return;
    row->OnJoinButtonPressed().Add([onAccepted] {
        if (onAccepted)
            onAccepted();
    });
    const std::weak_ptr<int> generation = m_Generation;
    const Sender sender = co_await SenderOf(message);
    if (generation.expired())
        co_return;
    m_AvatarManager.AddAvatarHolder(sender.AvatarId, *row);
    co_await row->SetPanelFields(IsGroupMessage(message) ? sender.Name : "", InvitationText(invite, weSent),
                                 DateTimeExtensions::ToTimeRelativeString(message.Timestamp), invite,
                                 std::move(gameIcon));
}

// Reading and order.

void ChatroomUIBase::MarkAllMessagesAsRead() {
    if (m_Messages.empty())
        return;
    // m_Messages is in the order of placing, so the highest id has to be searched for: with ids
    // 12, 15, 11 the second row is reported. With no rows no event is raised.
    const ChatRowBase* latest = m_Messages.front();
    for (const ChatRowBase* row : m_Messages)
        if (row->GetChatMessage().MsgId > latest->GetChatMessage().MsgId)
            latest = row;
    const ChatMessage& message = latest->GetChatMessage();
    m_OnMessageRead.Invoke(latest->ChannelId(), message.ChannelType == ChatMessageChannelType::Friend,
                           message.MsgId);
}

// The banner keeps its place before the first unread message it was made for.
void ChatroomUIBase::OrderChatMessages() {
    // Equal ids keep the order in which they were placed.
    std::vector<std::pair<int, ChatRowBase*>> placed;
    for (ChatRowBase* row : m_Messages)
        placed.emplace_back(static_cast<int>(placed.size()), row);
    // The sort is not stable by itself, so the place number breaks ties: ids 12, 10, 12 end as the
    // second, first and third row.
    std::ranges::sort(placed, [](const auto& a, const auto& b) {
        return std::pair(a.second->GetChatMessage().MsgId, a.first) <
               std::pair(b.second->GetChatMessage().MsgId, b.first);
    });
    std::vector<ChatRowBase*> ordered;
    for (const auto& [order, row] : placed)
        ordered.push_back(row);
    int index = 0;
    // The banner takes an index of its own and pushes the later rows down: rows 10, 11, 12 with
    // the banner before 12 get 0, 1 and 3, and the banner gets 2.
    for (ChatRowBase* row : ordered) {
        if (m_UnreadBanner && m_UnreadBannerBefore && row->GetChatMessage().MsgId == *m_UnreadBannerBefore)
            m_UnreadBanner->SetChatMessageSiblingIndex(index++);
        row->SetChatMessageSiblingIndex(index++);
    }
}

// Call it after ordering, as the banner's place decides where the list stops. Without rebuild and
// without a banner the list stays where it is.
void ChatroomUIBase::PositionScrollView(bool rebuild) {
    auto* list = UI().GetObject("ScrollList").GetComponent<ScrollList>();
    const bool hasScrollToBottom = UI().HasBinding("ScrollToBottomButton");
    if (!m_UnreadBanner) {
        if (hasScrollToBottom)
            UI().ShowSceneObject("ScrollToBottomButton", false);
        // A chat opens at its latest message.
        if (rebuild && list)
            list->SetNormalisedPosition({0, 0});
        return;
    }
    // The rows must be laid out before scrolling, or ScrollTo would work from old positions.
    if (rebuild)
        RebuildLayoutGroups();
    if (!list)
        return;
    // From the foot, up to where the first unread message shows at the top.
    list->SetNormalisedPosition({0, 0});
    list->ScrollTo(m_UnreadBanner->Object());
    // Still at the foot after scrolling means there is nothing further down to jump to.
    if (hasScrollToBottom && list->NormalisedPosition().y <= 0)
        UI().ShowSceneObject("ScrollToBottomButton", false);
}

void ChatroomUIBase::RebuildLayoutGroups() {
    const SceneObject content = UI().GetObject("ScrollContent");
    for (int pass = 0; pass < 3; ++pass)
        content.LayOutNow();
}

void ChatroomUIBase::SetChatName(const std::string& name) {
    UI().SetTextField("ChatName", name);
}

void ChatroomUIBase::EnableButtonInteractions() {
    // The bindings are tested because a template such as the console's has neither button.
    if (UI().HasBinding("GroupInfoButton"))
        UI().SetButtonInteractable("GroupInfoButton", true);
    if (UI().HasBinding("CreateGameButton"))
        UI().SetButtonInteractable("CreateGameButton", true);
}

// The counterpart of KwsDisableChatRoomInteractions, so both must name the same parts: the input
// and send button show when the restriction text does not.
void ChatroomUIBase::KwsEnableChatRoomInteractions() {
    for (const std::string_view part : {"SendChatMessageInputField", "SendChatMessageButton"})
        if (UI().HasBinding(part))
            UI().ShowSceneObject(part, true);
    if (UI().HasBinding("ChatRestrictedText"))
        UI().ShowSceneObject("ChatRestrictedText", false);
}

void ChatroomUIBase::KwsDisableChatRoomInteractions() {
    for (const std::string_view part : {"SendChatMessageInputField", "SendChatMessageButton"})
        if (UI().HasBinding(part))
            UI().ShowSceneObject(part, false);
    if (UI().HasBinding("ChatRestrictedText"))
        UI().ShowSceneObject("ChatRestrictedText", true);
}

// The invitation is read again from each row's metadata to compare its room id. The loop goes on
// after a match, since several messages may invite to the same room and each should show the new
// state.
void ChatroomUIBase::SetGameInviteDetails(const std::string& gameRoomId, bool isGameActive,
                                          const std::vector<std::string>& playerNames) {
    for (ChatRowBase* row : m_Messages) {
        const ChatMessage& message = row->GetChatMessage();
        auto* panel = dynamic_cast<GameInvitePanelBase*>(row);
        if (message.MessageType != ChatMessageType::GameInvite || !panel || !message.MetadataJson)
            continue;
        std::optional<BaseGameInvite> invite;
        if (ChatMessageExtensions::TryGetGameInvite(message, invite) && invite->GameRoomId == gameRoomId)
            panel->SetGameDetails(isGameActive, playerNames);
    }
}

void ChatroomUIBase::ShowCreateGameButton(bool show) {
    UI().ShowSceneObject("CreateGameButton", show);
}

void ChatroomUIBase::SetAvatar(const std::string& avatarId, const Sprite& texture) {
    m_AvatarManager.SetAvatar(avatarId, texture);
}

void ChatroomUIBase::Dispose() {
    // Lowered first, so the keyboard loop stops at its next check and raises no more of the events
    // disposed below.
    m_IsWatchingKeyboard = false;
    m_OnBackButtonPressed.Dispose();
    m_OnChatMessageSent.Dispose();
    m_OnCreateGameButtonPressed.Dispose();
    m_OnInfoButtonPressed.Dispose();
    m_OnKeyboardOpened.Dispose();
    m_OnKeyboardClosed.Dispose();
    m_OnMessageRead.Dispose();
    m_OnChatInputFieldSelected.Dispose();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
