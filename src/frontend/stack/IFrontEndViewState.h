#pragma once

#include "frontend/stack/FrontEndViewStateType.h"

namespace Corvanta {

/// A screen of the menus, as the stack sees it. The stack borrows screens; the front end's container owns
/// them, one object of each class for the life of the menus.
class IFrontEndViewState {
public:
    virtual ~IFrontEndViewState() = default;

    virtual FrontEndViewStateType m_StateType() const = 0;
    virtual void OnAwake() = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnSuspend(FrontEndViewStateType suspendedBy) = 0;
    virtual void OnResume(FrontEndViewStateType resumedFrom) = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void Destroy() = 0;

    /// The class's name with its namespace, as analytics and the stack's log name it.
    virtual std::string QualifiedName() const = 0;
};

} // namespace Corvanta
