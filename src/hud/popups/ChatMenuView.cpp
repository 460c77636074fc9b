#include "hud/popups/ChatMenuView.h"

namespace Corvanta {

CORVANTA_COMPONENT(ChatMenuView)

void ChatMenuView::Start() {
    for (int index = 0; index <= int(ChatButton::TEXT_YIKES); ++index)
        OnClick(fmt::format("ChatButton{0}", index), [=, this] { ChatButtonPressed(ChatButton(index)); });
    UI().SetToggleCallback("ChatMenuToggle", WhileAlive(this, [this](bool isOn) { OpenChatMenu(isOn); }));
}

} // namespace Corvanta
