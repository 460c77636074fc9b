#pragma once

#include "engine/widgets/Button.h"
#include "frontend/stack/FrontEndViewStateType.h"

namespace Corvanta {

class FrontEndController;

/// Makes a button open a screen of the front end.
class ChangeState : public Component {
public:
    enum class PushStateType { Push, Replace };
    BOOST_DESCRIBE_NESTED_ENUM(PushStateType, Push, Replace)

    void Construct(FrontEndController& frontEndController) { m_FrontEndController = &frontEndController; }
    void ChangeStateCB();

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { m_Button->OnClick.Add(this, &ChangeState::ChangeStateCB); }

private:
    FrontEndViewStateType m_State = FrontEndViewStateType::Uninitialised;
    PushStateType m_PushStateType = PushStateType::Replace;
    Weak<Button> m_Button;
    FrontEndController* m_FrontEndController = nullptr;
};

} // namespace Corvanta
