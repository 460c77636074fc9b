/*
 * Helpers that wire controller navigation and prompts, place dialogs under a layer of the scene,
 * turn values into text and compute curves and staggered animations. They keep no state between
 * calls. The three interval functions work as a set: the first gives an item its window, the
 * second tells whether the current fraction lies in it, and the third rescales that fraction to
 * run from 0 to 1 inside it.
 */
#include "app/HelperMethods.h"

#include "app/config/PackagedSettings.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"

namespace Corvanta::HelperMethods {

void SetButtonNavigation(Selectable& button, Selectable* left, Selectable* right, Selectable* up,
                         Selectable* down) {
    // The initialiser takes up and down before left and right, unlike the parameters. A direction
    // passed as null loses its earlier neighbour; only WrapAround carries over.
    button.Links = {Navigation::ModeType::Explicit, button.Links.WrapAround, up, down, left, right};
}

void SetVerticalNavigationForButtonList(const std::vector<Button*>& buttons) {
    // Inactive buttons are taken out first, so the chain skips them. They keep their old links, so
    // call this again after buttons are shown or hidden.
    const auto active = Filter(buttons, [](const Button* button) { return button->Object().IsActive(); });
    for (size_t i = 0; i < active.size(); ++i)
        SetButtonNavigation(*active[i], nullptr, nullptr, i > 0 ? active[i - 1] : nullptr,
                            i + 1 < active.size() ? active[i + 1] : nullptr);
}

void BindControllerAction(BindingManager& bindings, std::string_view id, QVTInputAction action) {
    const auto binders = bindings.GetBindings(id);
    if (binders.empty())
        Log::Error(fmt::format("Binding not found for {0}", id));
    for (const IBinder* binder : binders) {
        auto* indicator = binder->Object().GetComponentInChildren<CorvantaInputIndicator>(true);
        if (!indicator)
            return Log::Error(fmt::format("Binding {0} does not have CorvantaInputIndicator component", id));
        indicator->SetInputAction(action);
    }
}

void PositionDialog(SceneObject dialog, UILayer layer) {
    constexpr std::string_view kPaths[] = {"UI/SafeArea", "UI/FullScreenArea", "UI/FullScreenOverlay",
                                           "UI/SafeFullScreenOverlay", "UI/FullScreenCamera"};
    // Indexed by the enum's value, so kPaths must keep the order of UILayer. A value outside the
    // table falls back to the "UI" root.
    const std::string_view path = size_t(layer) < std::size(kPaths) ? kPaths[size_t(layer)] : "UI";
    const SceneObject parent = SceneObject::FindInScenes(path);
    if (!parent)
        throw std::logic_error(fmt::format("No scene has the layer {0}", path));
    dialog.SetParent(parent, false);
    dialog.StretchOverParent();
}

void DestroyAllChildren(SceneObject parent) {
    for (const SceneObject& child : parent.Children())
        child.Destroy();
}

std::string FullPath(SceneObject object) {
    // The empty parent above a root ends the recursion. A Button under a root named UI gives
    // "/UI/Button", and an unnamed object adds nothing.
    if (!object)
        return "";
    return FullPath(object.Parent()) + (object.Name().empty() ? "" : "/" + object.Name());
}

std::string GetApplicationVersion() {
    return fmt::format("{0} - {1} - -1", PackagedSettings::Current().Version,
                       PackagedSettings::Current().Changelist);
}

// Missing text gives kNoData, while text that does not parse gives 0, which callers cannot tell
// from a real 0.
int ParseToInt(const std::optional<std::string>& text) {
    constexpr int kNoData = -9'999'999;
    if (!text) {
        Log::Error("Data Found Equals null");
        return kNoData;
    }
    const auto number = Strings::TryParseInt(*text);
    if (!number)
        Log::Info("Found Empty Data Cell, setting Int to 0");
    return number.value_or(0);
}

std::string FormatTime(float milliseconds) {
    const int whole = int(milliseconds);
    return fmt::format("{0}:{1:02}:{2:02}", whole / 60'000, whole / 1000 % 60, whole % 1000);
}

std::string FormatBytes(int64_t bytes, int decimals) {
    constexpr std::string_view kUnits[] = {"B", "kB", "MB", "GB", "TB", "PB", "EB"};
    double amount = double(bytes);
    size_t unit = 0;
    // Stops at the last unit even if the amount is still 1000 or more. With one decimal, 1,250,000
    // becomes 1.25 after two steps and, as ties round to even by default, prints as 1.2MB.
    for (; std::abs(amount) >= 1000 && unit + 1 < std::size(kUnits); ++unit)
        amount /= 1000;
    const double precision = std::pow(10, decimals);
    return fmt::format("{0}{1}", std::nearbyint(amount * precision) / precision, kUnits[unit]);
}

Vector3 GetQuadBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return LerpUnclamped(LerpUnclamped(p0, p1, t), LerpUnclamped(p1, p2, t), t);
}

TimeInterval GetTimeInterval(int total, int idx) {
    // For three items steps is 5, so the windows start 0.2 apart and are 0.6 long: 0 to 0.6, 0.2
    // to 0.8 and 0.4 to 1. It needs a total of at least 1.
    const float steps = float(2 * total - 1), start = 1 / steps * float(idx);
    return {start, float(total) / steps + start};
}

bool DtInsideTimeInterval(float dt, TimeInterval interval) {
    return interval.Start <= dt && dt <= interval.End;
}

float NormalizeDtForTimeInterval(float dt, TimeInterval interval) {
    // The result is not clamped: before the window it is negative, after it above 1. Start and End
    // must differ.
    return (dt - interval.Start) / (interval.End - interval.Start);
}

} // namespace Corvanta::HelperMethods
