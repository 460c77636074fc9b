#pragma once

#include "engine/widgets/Button.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/actions/QVTInputAction.h"

namespace Corvanta {

/// The children of a scene's "UI" that dialogs are put into.
enum class UILayer { SafeArea, FullScreen, FullScreenOverlay, SafeFullScreenOverlay, FullScreenCamera };

/// Small rules that several screens share.
namespace HelperMethods {

// Navigation.
void SetButtonNavigation(Selectable& button, Selectable* left = nullptr, Selectable* right = nullptr,
                         Selectable* up = nullptr, Selectable* down = nullptr);

/// Chains those that are themselves active.
void SetVerticalNavigationForButtonList(const std::vector<Button*>& buttons);

/// Sets the action of the prompt in or below every object that is bound under the id.
void BindControllerAction(BindingManager& bindings, std::string_view id, QVTInputAction action);

// Layout. `PositionDialog` throws if no loaded scene has that layer.
void PositionDialog(SceneObject dialog, UILayer layer);
void DestroyAllChildren(SceneObject parent);
std::string FullPath(SceneObject object);

// Texts.
std::string GetApplicationVersion();
int ParseToInt(const std::optional<std::string>& text);
std::string FormatTime(float milliseconds);
std::string FormatBytes(int64_t bytes, int decimals = 0);

Vector3 GetQuadBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t);

/// A part of an animation, in fractions of its length.
struct TimeInterval {
    float Start = 0, End = 0;
};

/// The window of one of `total` staggered items. The last one ends at 1.
TimeInterval GetTimeInterval(int total, int idx);
bool DtInsideTimeInterval(float dt, TimeInterval interval);
float NormalizeDtForTimeInterval(float dt, TimeInterval interval);

} // namespace HelperMethods

} // namespace Corvanta
