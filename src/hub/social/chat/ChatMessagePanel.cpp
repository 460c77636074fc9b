/*
 * Fills the rows of a chat room by writing to named bindings of each row's template. A text row
 * takes its names and texts first and its avatar separately, and is blanked on reset so that it
 * can show another message. A status row is either a bare separator or a translated notice, and
 * checks its template once on creation.
 */
#include "hub/social/chat/ChatMessagePanel.h"

#include "core/Log.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(ChatMessagePanel)
CORVANTA_COMPONENT(ChatMessageStatusPanel)

UITools::BindingManager& ChatRowBase::UI() const {
    // The result is dereferenced at once, so a row's scene object must carry a BindingManager.
    return *Object().GetComponent<UITools::BindingManager>();
}

void ChatMessagePanel::SetPanelFields(const std::string& senderName, const std::string& text,
                                      const std::string& timestampText) {
    // Only some templates have a sender's name, so the binding is tested first. An empty name
    // hides the field, and a later name shows it again.
    if (UI().HasBinding("GroupNameText")) {
        UI().SetTextField("GroupNameText", senderName);
        UI().ShowSceneObject("GroupNameText", !senderName.empty());
    }
    UI().SetTextField("MessageText", text);
    UI().SetTextField("DateText", timestampText);
}

void ChatMessagePanel::SetAvatar(const std::string&, const Sprite& texture) {
    // An empty sprite is ignored, which leaves the current picture in place.
    if (texture && UI().HasBinding("GroupImage"))
        UI().SetSprite("GroupImage", texture);
}

void ChatMessagePanel::ResetInstance() {
    SetPanelFields("", "", "");
    // Puts the placeholder back; otherwise a reused row would show the previous sender's picture
    // until a new one came.
    if (UI().HasBinding("GroupImage"))
        UI().SetSprite("GroupImage", Assets::LoadSprite("Icon_Person"));
    ForgetMessage();
}

// A template without its translated line is a mistake of the template's.
void ChatMessageStatusPanel::OnCreated() {
    if (!UI().HasBinding("PlainText"))
        Log::Error("ERROR - Missing Localisation Params Manager on Chat Message Status Panel");
    else if (!UI().GetBinding<UITools::BindLocalisedText>("PlainText"))
        Log::Error("ERROR - Missing Localize on Chat Message Status Panel");
}

// A parameter's value is itself a term when the notice names one, such as a game.
void ChatMessageStatusPanel::SetPanelFields(ChatMessageStatusPanelType panelType, const std::string& term,
                                            const ChatSystemMessageMetadata::Parameters& parameters) {
    const bool isSeparator = panelType == ChatMessageStatusPanelType::Separator;
    if (!isSeparator) {
        if (term.empty())
            Log::Error("ERROR - no locTag supplied in SetPanelFields");
        TermParameters translated;
        for (const auto& [name, value] : parameters) {
            std::string text;
            // Falls back to the raw value: a game's term is translated, while a value that is no
            // term, such as a player's name, goes in as it is.
            translated.Add(name, LumoraLocalisationStrings::TryGetTranslation(value, text) ? text : value);
        }
        UI().SetTextLocField("PlainText", term, translated);
    }
    // Both groups are set on each call, so a row can change from one kind to the other.
    UI().ShowSceneObject("SeparatorGroup", isSeparator);
    UI().ShowSceneObject("PlainTextGroup", !isSeparator);
}

} // namespace Corvanta::VLW::Hub
