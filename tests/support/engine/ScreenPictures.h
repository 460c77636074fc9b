#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Corvanta {

/// The folder that CORVANTA_TEST_PICTURES names, where the tests keep pictures of their screens for a person
/// to look at. Without it none is kept, and no test writes outside a temporary folder of its own.
std::optional<std::filesystem::path> PicturesFolder();
/// Keeps what the window shows as NAME.png in that folder, when one is named.
void KeepPicture(std::string_view name);
/// What a person would see wrong on the screen: a text that does not fit its place, or a control that lies
/// outside the window, but for those whose ids begin with one of `overhanging` (the hand's cards, which fan
/// out past the bottom edge by design).
struct Fit {
    bool IsTextChecked = true;
    std::initializer_list<std::string_view> Overhanging = {};
};
/// Fails the test for each such fault, named with `where`.
void ExpectEverythingFits(std::string_view where, Fit fit = {});

} // namespace Corvanta
