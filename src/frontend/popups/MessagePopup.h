#pragma once

#include "app/text/LocKeys.h"
#include "core/Container.h"
#include "engine/text/Localisation.h"
#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

class ICorvantaInput;
class SFXController;

/// The general popup: push it, then build it. Every button closes it before running its action, and the
/// back key closes it with no action. Each push keeps its own texts and buttons, so a popup that opens
/// another shows its own again when that one closes.
///
///     controller.PushState<MessagePopup>()
///         .WithTitle("PopUps/Text/LeaveApp_Title")
///         .WithBodyText("PopUps/Text/LeaveApp_Body")
///         .WithCancelButton({}).WithCancelButtonLabel("General/Button/No")
///         .WithConfirmButton(open).WithConfirmButtonLabel("General/Button/Yes");
class MessagePopup : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::MessagePopup;
    FrontEndViewStateType m_StateType() const override { return kType; }

    void Construct(Named<UITools::BindingManager, kType> ui, SFXController& sfx, ICorvantaInput& input);

    MessagePopup& WithTitle(std::string term);
    /// The parameters fill the term's places (names among them, which are escaped as text).
    MessagePopup& WithBodyText(std::string term, TermParameters parameters = {});
    MessagePopup& WithSubContainerText(std::string term);
    MessagePopup& WithConfirmButton(Action action);
    MessagePopup& WithConfirmButtonLabel(std::string term);
    /// With `differentCloseAction`, the corner's close button only closes.
    MessagePopup& WithCancelButton(Action action, bool differentCloseAction = false);
    MessagePopup& WithCancelButtonLabel(std::string term);
    MessagePopup& SelectButton(bool isConfirm);
    /// Whether the page on top has that message: another page pushed over it has its own.
    bool IsShowing(std::string_view bodyTerm) const {
        return !m_Pages.empty() && m_Pages.back().Body == bodyTerm;
    }

    /// Keeps receiving its frames while the popup covers it. It stays until another screen is set.
    FrontEndViewState* m_SuspendedState = nullptr;

    void OnEnter() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;

private:
    struct Button {
        bool IsShown = false;
        std::string Label;
        Action OnClick;
    };
    /// What one push shows.
    struct Page {
        std::string Title, Body;
        TermParameters BodyParameters;
        std::optional<std::string> SubText;
        Button Confirm{.Label = LocKeys::General::BUTTON_CONFIRM},
            Cancel{.Label = LocKeys::General::BUTTON_CANCEL};
        bool IsCloseOnly = false;
    };

    Page& Current() { return m_Pages.back(); }
    void Show(const Page& page);
    void Close(Action action);

    SFXController* m_SfxController = nullptr;
    ICorvantaInput* m_Input = nullptr;
    std::vector<Page> m_Pages;
};

} // namespace Corvanta
