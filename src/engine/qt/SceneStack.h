/*
 * Keeps the loaded scenes in the order of loading, each with its root object and its services;
 * loading and unloading at the end of a frame are tasks, while UnloadAll returns none.
 */
#pragma once

#include "engine/Subsystem.h"
#include "engine/scene/Scenes.h"

namespace Corvanta {

class LoadedScene : public Tracked {
public:
    std::string Name;
    SceneObject Root;
    // Declared last, so destroyed first, while Root and Name still exist.
    std::unique_ptr<Container> Services;
};

/// The loaded scenes, in the order of loading.
class SceneStack : public Subsystem<SceneStack>, public TaskOwner {
public:
    Task<> Load(std::string address, LoadSceneMode mode, std::shared_ptr<SceneLoad::State> state);
    Task<> UnloadAtEndOfFrame(Scene scene);
    void UnloadAll();

    std::vector<Scene> Loaded() const;

    Scene Active;

private:
    void Activate(const Template& source);
    void Unload(const std::vector<Scene>& scenes);

    std::vector<std::unique_ptr<LoadedScene>> m_Scenes;
};

} // namespace Corvanta
