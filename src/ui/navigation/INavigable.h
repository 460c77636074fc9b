#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// Something that a gamepad can move to, and that is no control of the kit.
class INavigable {
public:
    struct SNavigation {
        Weak<INavigable> Up, Down, Right, Left;

        bool IsValid() const { return Up || Down || Right || Left; }
    };

    virtual ~INavigable() = default;

    virtual void SetNavigation(SNavigation navigation) = 0;
    virtual SNavigation GetNavigation() const = 0;
    virtual bool IsNavigable() const = 0;
    virtual SceneObject AsSceneObject() const = 0;
};

/// A part of a screen that owns a group of navigables. One at a time is active.
class INavigableProvider {
public:
    virtual ~INavigableProvider() = default;

    virtual void SetupNavigation() = 0;
    virtual std::vector<INavigable*> GetNavigables() const = 0;
    virtual SceneObject GetDefaultNavigable() const = 0;

    /// What was selected last inside it.
    virtual SceneObject GetTrackedNavigable() const = 0;
    virtual void SetActiveProvider(bool isActive) = 0;
    virtual void UpdateTrackedNavigable(SceneObject selection) = 0;
    virtual bool HasPriorityOver(const INavigableProvider& other) const = 0;
    virtual void HandleSelectionLost(INavigable* previousSelection) = 0;
};

class BaseNavigable : public Component, public INavigable, public ISelectionHandler {
public:
    void SetNavigation(SNavigation navigation) final { m_Navigation = navigation; }
    SNavigation GetNavigation() const final { return m_Navigation; }
    bool IsNavigable() const override { return IsActiveAndEnabled(); }
    SceneObject AsSceneObject() const override { return Object(); }

private:
    SNavigation m_Navigation;
};

} // namespace Corvanta
