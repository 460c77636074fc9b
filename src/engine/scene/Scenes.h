#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Corvanta {

class LoadedScene;

namespace Detail {
[[noreturn]] void FailToFindComponent(SceneObject root, const std::type_info& type);
Component& AttachToNewObject(Container& owner, const ComponentType& type, const std::type_info& name);
} // namespace Detail

/// Fills the container of the scene that it sits in. It is injected first, from what the parent
/// container and earlier installers have bound.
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
    Detail::BindingOptions<T> BindFromHierarchy() {
        return SceneContainer()
            .BindFactory<T>([root = SceneRoot()](Container&) -> T& {
                if (T* component = root.GetComponentInChildren<T>(true))
                    return *component;
                Detail::FailToFindComponent(root, typeid(T));
            })
            .InjectedBy(nullptr);
    }

private:
    SceneObject SceneRoot() const;
};

/// Binds a component on an object of its own, made on first request and destroyed with the container.
/// It is registered before it is injected, so it may take part in a cycle like any service.
template <typename T>
Detail::BindingOptions<T> BindOnNewObject(Container& container) {
    const auto create = [](Container& owner) -> T& {
        return static_cast<T&>(Detail::AttachToNewObject(owner, Detail::kComponentType<T>, typeid(T)));
    };
    return container.BindFactory<T>(create).InjectedBy(
        [](Container&, void* component) { Detail::AwakenComponent(*static_cast<T*>(component)); });
}

/// A loaded scene: a template's instance and the container that serves it. A weak handle.
class Scene {
public:
    Scene() = default;
    explicit Scene(LoadedScene* scene);

    explicit operator bool() const { return bool(m_Scene); }
    bool operator==(const Scene&) const = default;

    std::string Name() const;
    SceneObject Root() const;
    Container& SceneContainer() const;

private:
    Weak<LoadedScene> m_Scene;
};

enum class LoadSceneMode { Single, Additive };

/// A load under way. It advances with the frames.
class SceneLoad {
public:
    /// Where `Progress` rests while activation is held.
    static constexpr float kReadyProgress = 0.9f;

    struct State {
        float Progress = 0;
        bool IsHeld = false;
    };

    SceneLoad() = default;
    SceneLoad(std::shared_ptr<State> state, Task<> done)
        : m_State(std::move(state)), m_Done(std::move(done)) {}

    float Progress() const { return m_State->Progress; }
    void AllowActivation() const { m_State->IsHeld = false; }

    /// Ends once the scene is alive, or fails with what went wrong.
    Task<> Done() const { return m_Done; }

private:
    std::shared_ptr<State> m_State = std::make_shared<State>();
    Task<> m_Done;
};

/// Scenes are templates, found by address. Later ones are drawn on top, unless their roots' z differs.
/// A root fills the canvas. Objects that are kept across scenes lie on top of them all.
namespace Scenes {

/// A single load unloads every other scene as it activates, the latest first.
SceneLoad Load(std::string_view address, LoadSceneMode mode, bool holdActivation = false);
Task<> Unload(Scene scene);

/// Brings a template alive at once, for the whole run. Its installers fill the project container.
SceneObject LoadProject(std::string_view address);

std::vector<Scene> Loaded();

/// Empty if that scene is not loaded.
Scene Find(std::string_view name);

/// The scene that takes new roots.
Scene Active();
void SetActive(Scene scene);

/// The active scene's root; while there is no scene, the place of what is kept across scenes.
SceneObject DefaultParent();

} // namespace Scenes
} // namespace Corvanta
