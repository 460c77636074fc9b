/*
 * Saves pictures of the screen when the environment names a folder for them, and checks that texts
 * and controls fit the window.
 */
#include "support/engine/ScreenPictures.h"

#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "engine/widgets/ScrollList.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Corvanta {

std::optional<std::filesystem::path> PicturesFolder() {
    const char* folder = std::getenv("CORVANTA_TEST_PICTURES");
    // An empty value counts as unset, so no pictures are kept.
    if (!folder || !*folder)
        return std::nullopt;
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder);
}

void KeepPicture(std::string_view name) {
    if (const auto folder = PicturesFolder())
        Screen::SavePicture(*folder / (std::string(name) + ".png"));
}

// Problems are reported with EXPECT, so one run lists all the controls that lie outside instead of
// stopping at the first.
void ExpectEverythingFits(std::string_view where, Fit fit) {
    if (fit.IsTextChecked)
        EXPECT_THAT(TextsThatDoNotFit(), testing::IsEmpty()) << where;
    const Rect window{{}, Vector2(Screen::Width(), Screen::Height())};
    for (const Target& target : FindTargets()) {
        // Matches by prefix: `Card` would excuse `Card1` and `Card2/Button` alike. This skips the
        // window check alone, as the texts were checked above.
        if (std::ranges::any_of(fit.Overhanging,
                                [&](std::string_view id) { return target.Id.starts_with(id); }))
            continue;
        // A control in a list comes into view as the list scrolls, and the list itself must be in view.
        if (const auto* list = target.Object.GetComponentInParent<ScrollList>())
            EXPECT_TRUE(window.Contains(list->Object().ScreenRect()))
                << where << ": the list of " << target.Id << " lies outside the window";
        else
            EXPECT_TRUE(window.Contains(target.Bounds))
                << where << ": " << target.Id << " lies outside the window";
    }
}

} // namespace Corvanta
