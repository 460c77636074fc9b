#pragma once

#include "engine/scene/SceneObject.h"

/// Makes the menus, which are no part of their scene, when they are first asked for.
namespace Corvanta::FromAssetAddressExtension {

/// The one instance under `parent`, stretched over it and with its panels hidden. An address that ends in
/// a variant for which there is no template, as in "MainMenuUI_steam", falls back to the plain one.
/// Throws `AssetNotFoundException` if that is missing too.
SceneObject GetInstance(std::string_view resourcePath, SceneObject parent);

} // namespace Corvanta::FromAssetAddressExtension
