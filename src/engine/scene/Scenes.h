#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Corvanta {

/// Fills the container of the scene that it sits in. It is injected from the parent container first.
///
/// A scene comes alive in this order: its objects are made, its installers run, its components are
/// injected, its container starts, and then the components get their hooks.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

    /// The container to ask for what this scene's lacks: the project's, unless overridden.
    virtual Container& ParentContainer() const;

protected:
    Container& SceneContainer() const;

    /// Binds the scene's first component of this type, active or not.
    template <typename T>
    Detail::BindingOptions<T> BindFromHierarchy();
};

/// Binds a component on an object of its own, made on first request and destroyed with the container.
/// It is registered before it is injected, so it may take part in a cycle like any service.
template <typename T>
Detail::BindingOptions<T> BindOnNewObject(Container& container);

/// A loaded scene: a template's instance and the container that serves it. A weak handle.
class Scene {
public:
    explicit operator bool() const;

    std::string Name() const;
    SceneObject Root() const;
    Container& SceneContainer() const;
};

enum class LoadSceneMode { Single, Additive };

/// A load under way. It advances with the frames.
class SceneLoad {
public:
    /// Where `Progress` rests while activation is held.
    static constexpr float kReadyProgress = 0.9f;

    float Progress() const;
    void AllowActivation() const;

    /// Ends once the scene is alive, or fails with what went wrong.
    Task<> Done() const;
};

/// Scenes are templates, found by address. Later ones are drawn on top, unless their roots' z differs.
namespace Scenes {

/// A single load unloads every other scene as it activates, the latest first.
SceneLoad Load(std::string_view address, LoadSceneMode mode, bool holdActivation = false);
Task<> Unload(Scene scene);

std::vector<Scene> Loaded();

/// Empty if that scene is not loaded.
Scene Find(std::string_view name);

/// The scene that takes new roots.
Scene Active();
void SetActive(Scene scene);

} // namespace Scenes
} // namespace Corvanta
