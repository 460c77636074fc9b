#pragma once

#include "engine/Subsystem.h"
#include "engine/scene/Assets.h"

#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <map>

namespace Corvanta {

/// Finds the packaged templates and pictures, and keeps those that have been loaded.
///
/// Every template is also a QML type of the module `Corvanta`, so one template uses another by its address.
class AssetStore : public Subsystem<AssetStore> {
public:
    AssetStore();

    /// What templates see as `Viewport`.
    QQmlPropertyMap Viewport;
    QQmlEngine Qml;

    std::map<std::string, Template, std::less<>> LoadedTemplates, DefinedTemplates;
    std::map<std::string, Sprite, std::less<>> LoadedSprites;
};

} // namespace Corvanta
