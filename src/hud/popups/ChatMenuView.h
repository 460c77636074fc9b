#pragma once

#include "hud/BoundView.h"

namespace Corvanta {

/// A menu of quick remarks. Nothing carries them to the other players, so its toggle stays hidden.
class ChatMenuView : public BoundView {
public:
    enum class ChatButton {
        NONE = -1,
        EMOJI_SMILE,
        EMOJI_GRIN,
        EMOJI_SAD,
        EMOJI_LOVE,
        EMOJI_SLEEP,
        EMOJI_SHOCK,
        TEXT_HELLO,
        TEXT_WELLDONE,
        TEXT_YES,
        TEXT_NO,
        TEXT_YIKES
    };

    Event<ChatButton> OnChatButtonPressed;

    void OpenChatMenu(bool isOpen) { UI().ShowSceneObject("ChatMenuPanel", isOpen); }
    void ChatButtonPressed(ChatButton button) { OnChatButtonPressed(button); }

protected:
    void Start() override;
};

} // namespace Corvanta
