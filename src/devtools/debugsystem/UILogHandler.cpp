/*
 * Shows log lines in an on-screen window and keeps its open button off other controls. Enabling
 * the handler builds the window and disabling it destroys the window, while the error and warning
 * counts stay in the object. `Log` adds entries and refreshes the counts. Separately, `Update`
 * runs a timer that leads to `PlaceOpenButton`, which tests places with `IsClear`.
 */
#include "devtools/debugsystem/UILogHandler.h"

#include "core/time/Clock.h"
#include "devtools/debugsystem/DebugSettings.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "engine/widgets/ScrollList.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Debugging {
namespace {

constexpr Colour kWarningColour{1, 0.92156863f, 0.015686275f, 1}, kErrorColour{1, 0, 0, 1};

/// Where the button may go, as the share of the free width and height from the bottom left, best first.
/// The top middle holds the toasts, and the bottom middle a game's hand, so the button keeps to the sides;
/// the top edge beside the toast stays clear even while a game's ticket drawer is out.
constexpr Vector2 kSpots[] = {{0, 0},     {0, 1},    {0.2f, 1}, {0, 0.3f}, {1, 0},   {0, 0.7f},
                              {0.75f, 1}, {1, 0.3f}, {1, 1},    {1, 0.7f}, {0.5f, 0}};
/// Between the button and the screen's edge, in pixels.
constexpr float kEdgeMargin = 16;
/// Points tried across and up the button for what lies beneath it.
constexpr int kProbesAcross = 5, kProbesUp = 3;
/// A hit this large is the backdrop, a scrim or the board, over which the button may lie.
constexpr float kBackdropShare = 0.5f;

Rect SpotRect(Vector2 spot, Vector2 size) {
    const Vector2 screen{float(Screen::Width()), float(Screen::Height())};
    // The share applies to what is left after the button and both margins. On a 1920 by 1080
    // screen a 200 by 60 button at {0.75, 1} has 1688 by 988 free, so its lower left corner lands
    // at (1282, 1004).
    const Vector2 min = Vector2(kEdgeMargin) + spot * (screen - size - 2 * kEdgeMargin);
    return {min, min + size};
}

} // namespace

UILogHandler::UILogHandler() {
    if (DebugSettings::IsEnabled(TypeName()))
        _Init();
}

UILogHandler::~UILogHandler() {
    Remove();
}

// Call this only while the window exists, as the component is dereferenced unchecked.
UITools::BindingManager& UILogHandler::Binding() const {
    return *m_LogUI.GetComponent<UITools::BindingManager>();
}

void UILogHandler::_Init() {
    // Enabling twice keeps the window and its entries.
    if (m_LogUI)
        return;
    m_LogUI = Assets::LoadTemplate("LogUI").Instantiate();
    m_LogUI.KeepAcrossScenes();
    auto& binding = Binding();
    binding.SetButtonCallback("Open", [this] { ShowWindow(true); });
    binding.SetButtonCallback("Close", [this] { ShowWindow(false); });
    binding.SetButtonCallback("ScrollToBottom", [this] {
        Binding().GetObject("LogScroll").GetComponent<ScrollList>()->SetNormalisedPosition({0, 0});
    });
    // The counts may already be above zero when the window is built again.
    binding.SetTextField("ErrorCount", fmt::format("({0})", numErrors));
    binding.SetTextField("WarningCount", fmt::format("({0})", numWarnings));
    ShowWindow(false);
}

void UILogHandler::Remove() {
    if (m_LogUI)
        m_LogUI.Destroy();
    m_LogUI = {};
    // A new window starts with an empty list, so its entry ids start again from Entry0.
    m_EntryCount = 0;
}

void UILogHandler::ShowWindow(bool isShown) {
    Binding().ShowSceneObject("LogWindow", isShown);
    Binding().ShowSceneObject("OpenButton", !isShown);
}

void UILogHandler::Log(std::string_view log, std::string_view stack, EngineLogType type) {
    Log(log, stack, NameOf(type));
}

void UILogHandler::Log(std::string_view log, std::string_view stack, std::string_view type) {
    // Lines that arrive while paused or without a window are neither shown nor counted.
    if (m_Paused || !m_LogUI)
        return;
    if (type == "Warning")
        ++numWarnings;
    else if (type == "Error" || type == "Exception")
        ++numErrors;
    auto& binding = Binding();
    auto& entries = binding.GetCollectionBinding("Content");
    // `m_EntryCount` numbers every entry added to this window and does not fall when one is
    // removed. At 500, Entry0 goes and Entry500 comes, which leaves 500 in the list.
    if (m_EntryCount >= kMaxEntries)
        entries.RemoveChild(fmt::format("Entry{0}", m_EntryCount - kMaxEntries));
    const std::string id = fmt::format("Entry{0}", m_EntryCount++);
    UITools::BindingManager& entry = entries.AddChild(id);
    entry.SetTextField("Title", log);
    if (type == "Warning")
        entry.SetTextColor("Title", kWarningColour);
    else if (type == "Error" || type == "Exception")
        entry.SetTextColor("Title", kErrorColour);
    // Without a stack there is nothing to unfold, so the entry loses its content block and its
    // button goes dead.
    if (stack.empty()) {
        entry.GetObject("ContentBlock").Destroy();
        entry.SetButtonInteractable("EntryButton", false);
    } else {
        entry.SetTextField("Content", fmt::format("\n{0}", stack));
        // The callback holds the entry by reference, so the entry has to live as long as its
        // button.
        entry.SetButtonCallback("EntryButton", [&entry] {
            const SceneObject content = entry.GetObject("ContentBlock");
            content.SetActive(!content.IsActiveInHierarchy());
        });
    }
    binding.SetTextField("ErrorCount", fmt::format("({0})", numErrors));
    binding.SetTextField("WarningCount", fmt::format("({0})", numWarnings));
}

void UILogHandler::OnEnabled(std::string_view handler, bool enabled) {
    if (handler != TypeName())
        return;
    if (enabled)
        _Init();
    else
        Remove();
}

void UILogHandler::Update() {
    // Unscaled time keeps the checks going while game time is slowed or stopped.
    m_SincePlaced += Time::UnscaledDeltaTime();
    if (m_SincePlaced < kPlacementInterval)
        return;
    m_SincePlaced = 0;
    PlaceOpenButton();
}

void UILogHandler::PlaceOpenButton() {
    if (!m_LogUI)
        return;
    const SceneObject button = Binding().GetObject("OpenButton");
    // While the window is open the button is hidden and needs no place.
    if (!button.IsActiveInHierarchy())
        return;
    const Rect current = button.ScreenRect();
    // A button that is already clear stays put, even if a better spot has become free.
    if (IsClear(current))
        return;
    for (const Vector2 spot : kSpots) {
        const Rect place = SpotRect(spot, current.Size());
        if (IsClear(place)) {
            // Shifts by the difference between the centres, so it does not matter which point of
            // the button its position refers to. If no spot is clear, the button stays where it
            // is.
            button.SetScreenPosition(button.ScreenPosition() + place.Centre() - current.Centre());
            return;
        }
    }
}

bool UILogHandler::IsClear(const Rect& area) const {
    const float screenArea = float(Screen::Width()) * float(Screen::Height());
    const auto isInTheWay = [&](SceneObject object) {
        // The log's own objects do not count, nor does anything covering half the screen or more.
        const Vector2 size = object.ScreenRect().Size();
        return !object.IsInside(m_LogUI) && size.x * size.y < kBackdropShare * screenArea;
    };
    for (int i = 0; i < kProbesAcross * kProbesUp; ++i) {
        // The remainder gives the column and the integer division the row; adding 0.5 below aims
        // at the cell's middle. Probe 7 is cell (2, 1), the exact centre of the area.
        const Vector2 cell(i % kProbesAcross, i / kProbesAcross);
        const Vector2 point = area.Min + area.Size() * (cell + 0.5f) / Vector2(kProbesAcross, kProbesUp);
        if (std::ranges::any_of(HitTest::All(point), isInTheWay))
            return false;
    }
    // Text is asked about separately, after the probes have found nothing in the way.
    return !HitTest::ShowsText(area, m_LogUI);
}

std::optional<Rect> UILogHandler::OpenButtonRect() const {
    if (!m_LogUI)
        return std::nullopt;
    return Binding().GetObject("OpenButton").ScreenRect();
}

} // namespace Corvanta::VLW::Debugging
