#pragma once

#include "app/text/LocKeys.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"

namespace Corvanta {

/// A screen that is not there yet. Entering it puts a notice in its place, which says so and closes
/// with its button or the back key; the screen below comes back. A screen at the bottom of the stack
/// (`IsKeptBelow`) stays under its notice instead, and the back key shows the notice again.
template <FrontEndViewStateType Type, bool IsKeptBelow = false>
class NoticeViewState : public FrontEndViewState {
public:
    static constexpr FrontEndViewStateType kType = Type;
    FrontEndViewStateType m_StateType() const override { return Type; }
    bool BringOnTop() const override { return false; }

    explicit NoticeViewState(std::string titleTerm, std::string bodyTerm = "Menus/NotYet/Body")
        : m_TitleTerm(std::move(titleTerm)), m_BodyTerm(std::move(bodyTerm)) {}

    void OnEnter() override {
        FrontEndViewState::OnEnter();
        ShowNotice();
    }

    void OnBackButtonPressed() override {
        FrontEndViewState::OnBackButtonPressed();
        if (IsKeptBelow)
            ShowNotice();
    }

private:
    void ShowNotice() {
        (IsKeptBelow ? Controller().template PushState<MessagePopup>()
                     : Controller().template ReplaceState<MessagePopup>())
            .WithTitle(m_TitleTerm)
            .WithBodyText(m_BodyTerm)
            .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK)
            .WithConfirmButton({});
    }

    std::string m_TitleTerm, m_BodyTerm;
};

} // namespace Corvanta
