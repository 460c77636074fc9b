/*
 * Loads, activates and unloads scenes, and joins their components to dependency containers. A load
 * waits on frames while its progress lives in a state shared with the caller's handle; activation
 * then makes the objects, gives the scene a container and hands both to BringAlive. Project
 * templates take the same last step with the project container, but never enter the scene list.
 * Scene handles are weak, so code that waits or unloads must expect them to turn empty.
 */
#include "engine/scene/Scenes.h"

#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "engine/Engine.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/SceneStack.h"
#include "engine/qt/TemplateSource.h"
#include "engine/qt/Window.h"
#include "engine/scene/Hooks.h"

namespace Corvanta {
namespace {

SceneObject LastingLayer() {
    return SceneNode::ObjectOf(&Window::Current().LastingLayer());
}

/// Ends an object with its container, where no scene sees to that.
struct OwnedObject : IDisposable {
    void Dispose() override {
        // An object whose scene is already ending is left to that scene, so it is not ended or
        // destroyed twice.
        if (!Object || SceneNode::Of(Object).IsEnding)
            return;
        Lifecycle::Current().End(Object);
        Object.Destroy();
    }

    SceneObject Object;
};

void BringAlive(SceneObject root, const std::vector<Component*>& components, Container& container) {
    Lifecycle& lifecycle = Lifecycle::Current();
    // Installers reach their container through their object, so it must be set before the first
    // InstallBindings runs.
    SceneNode::Of(root).Services = &container;
    for (Component* component : components)
        if (auto* installer = dynamic_cast<Installer*>(component)) {
            lifecycle.Inject(*installer);
            installer->InstallBindings();
        }
    // The other components wait until every installer has run, so their place in the hierarchy
    // does not limit which bindings they can receive.
    for (Component* component : components)
        if (!dynamic_cast<Installer*>(component))
            lifecycle.Inject(*component);
    container.Start();
    lifecycle.Admit(components);
}

} // namespace

Container& Installer::ParentContainer() const {
    return Engine::Current().ProjectContainer();
}

Container& Installer::SceneContainer() const {
    return Object().Services();
}

SceneObject Installer::SceneRoot() const {
    SceneObject root = Object();
    while (root.Parent())
        root = root.Parent();
    return root;
}

void Detail::FailToFindComponent(SceneObject root, const std::type_info& type) {
    throw InjectionException(fmt::format("The scene \"{0}\" has no {1}", root.Name(), ClassNameOf(type)));
}

Component& Detail::AttachToNewObject(Container& owner, const ComponentType& type,
                                     const std::type_info& name) {
    const auto scenes = Scenes::Loaded();
    // The container's identity tells which scene the object belongs to; a container that no loaded
    // scene uses puts it on the lasting layer.
    const Scene* home = FindIf(scenes, [&](const Scene& scene) { return &scene.SceneContainer() == &owner; });
    const SceneObject object = SceneObject::Create(ClassNameOf(name), home ? home->Root() : LastingLayer());
    SceneNode::Of(object).Services = &owner;

    // The binding exists just long enough for the container to make one OwnedObject, through which
    // the new object ends with it. Unbinding lets the next call do the same for another object.
    owner.Bind<OwnedObject>();
    owner.Resolve<OwnedObject>().Object = object;
    owner.Unbind<OwnedObject>();
    return AttachComponent(object, type);
}

Scene::Scene(LoadedScene* scene) : m_Scene(scene) {}

std::string Scene::Name() const {
    return m_Scene->Name;
}

SceneObject Scene::Root() const {
    return m_Scene->Root;
}

Container& Scene::SceneContainer() const {
    // A scene is listed before its container is made, and until then the project container answers
    // for it.
    return m_Scene->Services ? *m_Scene->Services : Engine::Current().ProjectContainer();
}

// The address is taken by value because the coroutine outlives the caller's string. Progress goes
// from 0 to 0.9 once the template is read, and to 1 once the scene is alive.
Task<> SceneStack::Load(std::string address, LoadSceneMode mode, std::shared_ptr<SceneLoad::State> state) {
    co_await NextFrame();
    const Template source = Assets::LoadTemplate(address);
    state->Progress = SceneLoad::kReadyProgress;
    co_await WaitUntil(this, [state] { return !state->IsHeld; });
    // The old scenes go only after the template has loaded and activation is allowed, so a
    // template that fails to load leaves them in place.
    if (mode == LoadSceneMode::Single)
        UnloadAll();
    Activate(source);
    state->Progress = 1;
}

void SceneStack::Activate(const Template& source) {
    const SceneObject root = TemplateSource::Of(source).CreateItems(Window::Current().Canvas());
    root.StretchOverParent();
    // Each scene has its own heap allocation, so this reference and the weak handles outlast
    // growth of the list.
    LoadedScene& scene = *m_Scenes.emplace_back(std::make_unique<LoadedScene>());
    scene.Name = source.Name();
    scene.Root = root;
    if (!Active)
        Active = Scene(&scene);

    try {
        const auto components = Lifecycle::Current().AttachDeclared(SceneNode::ItemOf(root));
        const auto* installer = root.GetComponentInChildren<Installer>(true);
        // The first installer found, even an inactive one, chooses the parent. It is asked before
        // it is injected, so an override of ParentContainer cannot use injected members.
        scene.Services = std::make_unique<Container>(installer ? &installer->ParentContainer()
                                                               : &Engine::Current().ProjectContainer());
        root.LayOutNow();
        BringAlive(root, components, *scene.Services);
    } catch (...) {
        // A scene that fails halfway is taken down like any other, and the error travels on to
        // whoever awaits the load.
        Unload({Scene(&scene)});
        throw;
    }
}

Task<> SceneStack::UnloadAtEndOfFrame(Scene scene) {
    co_await EndOfFrame();
    // The scene may have been unloaded during the wait, in which case its handle is empty.
    if (scene)
        Unload({scene});
}

void SceneStack::UnloadAll() {
    auto scenes = Loaded();
    std::ranges::reverse(scenes);
    Unload(scenes);
}

/// Components and services point at each other, so all of them end before any item is deleted.
void SceneStack::Unload(const std::vector<Scene>& scenes) {
    Lifecycle& lifecycle = Lifecycle::Current();
    // The roots are copied first because the scene handles no longer lead to them once the entries
    // are gone.
    const auto roots = Transform(scenes, &Scene::Root);
    for (const SceneObject& root : roots)
        lifecycle.End(root);
    for (const Scene& scene : scenes) {
        // The index is looked up anew each time, since every erase shifts the later entries. Each
        // scene passed in must still be loaded.
        const auto entry = m_Scenes.begin() + IndexOf(Loaded(), scene);
        const auto unloaded = std::move(*entry);
        m_Scenes.erase(entry);
        unloaded->Retire();
    }
    for (const SceneObject& root : roots)
        lifecycle.Delete(root);
    // Active empties with its scene, and the earliest scene still loaded takes its place.
    if (!Active && !m_Scenes.empty())
        Active = Scene(m_Scenes.front().get());
}

std::vector<Scene> SceneStack::Loaded() const {
    return Transform(m_Scenes, [](const auto& scene) { return Scene(scene.get()); });
}

SceneLoad Scenes::Load(std::string_view address, LoadSceneMode mode, bool holdActivation) {
    // The coroutine and the returned handle share this state, so AllowActivation reaches a load
    // that is already waiting.
    const auto state = std::make_shared<SceneLoad::State>(0.0f, holdActivation);
    return {state, SceneStack::Current().Load(std::string(address), mode, state)};
}

Task<> Scenes::Unload(Scene scene) {
    return SceneStack::Current().UnloadAtEndOfFrame(scene);
}

SceneObject Scenes::LoadProject(std::string_view address) {
    const Template source = Assets::LoadTemplate(address);
    const SceneObject root = TemplateSource::Of(source).CreateItems(Window::Current().LastingLayer());
    root.StretchOverParent();
    BringAlive(root, Lifecycle::Current().AttachDeclared(SceneNode::ItemOf(root)),
               Engine::Current().ProjectContainer());
    return root;
}

std::vector<Scene> Scenes::Loaded() {
    return SceneStack::Current().Loaded();
}

Scene Scenes::Find(std::string_view name) {
    const auto scenes = Loaded();
    const Scene* found = FindIf(scenes, [&](const Scene& scene) { return scene.Name() == name; });
    return found ? *found : Scene();
}

Scene Scenes::Active() {
    return SceneStack::Current().Active;
}

void Scenes::SetActive(Scene scene) {
    SceneStack::Current().Active = scene;
}

SceneObject Scenes::DefaultParent() {
    return Active() ? Active().Root() : LastingLayer();
}

} // namespace Corvanta
