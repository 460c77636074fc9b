#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The hub is a library that several games embed, built from `hub/`, `ui/` and `app/libs/`, so each of
/// them may include only these of our folders. The targets keep the game's code out of the hub's link, but
/// every folder of the sources is on the include path, so only a check like this one keeps its headers out.
/// The hub asks the edition's switches through its host; the platform layer and the libraries read them.
struct HubFolder {
    std::string_view Folder;
    std::vector<std::string_view> MayInclude;
};
const HubFolder kHubFolders[] = {
    {"hub", {"hub/", "core/", "engine/", "ui/", "app/libs/", "app/logging/"}},
    {"ui", {"hub/", "core/", "engine/", "ui/", "app/libs/", "app/logging/", "app/switches/"}},
    {"app/libs", {"hub/", "core/", "engine/", "ui/", "app/libs/", "app/logging/", "app/switches/"}},
};

struct Include {
    std::string File; ///< From the sources' root.
    size_t Line = 0;
    std::string Path; ///< As the sources' root sees it.

    auto operator<=>(const Include&) const = default;
};

/// Each include of a file below `sources/folder` that reaches one of our folders outside `mayInclude`.
std::vector<std::string> ForbiddenIncludes(const Files::Path& sources, const Files::Path& folder,
                                           const std::vector<std::string_view>& mayInclude) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
        if (!entry.is_regular_file())
            continue;
        const Files::Path file = entry.path();
        const std::vector<std::string> lines = Strings::Split(Files::Read(file), "\n");
        for (size_t index = 0; index < lines.size(); ++index) {
            std::smatch match;
            if (!std::regex_search(lines[index], match, directive))
                continue;
            // A quoted path may also be found beside the file; there it must stay below the sources.
            Files::Path path = match[2].str();
            const bool isQuoted = match[1] == "\"";
            if (isQuoted && std::filesystem::exists(file.parent_path() / path))
                path = std::filesystem::relative(std::filesystem::weakly_canonical(file.parent_path() / path),
                                                 std::filesystem::canonical(sources));
            const std::string seen = path.lexically_normal().generic_string();
            const bool isOurs = isQuoted || std::filesystem::is_directory(sources / *path.begin());
            const auto isAllowed = [&](std::string_view prefix) { return seen.starts_with(prefix); };
            if (isOurs && std::ranges::none_of(mayInclude, isAllowed))
                found.push_back({std::filesystem::relative(file, sources).generic_string(), index + 1, seen});
        }
    }
    std::ranges::sort(found);
    return Transform(found, [](const Include& include) {
        return fmt::format("{0}:{1}: {2}", include.File, include.Line, include.Path);
    });
}

TEST(HubDependencies, TheHubIncludesNothingOfTheGame) {
    const Files::Path sources = std::filesystem::canonical(Files::AssetsFolder()).parent_path() / "src";
    for (const auto& [folder, mayInclude] : kHubFolders) {
        ASSERT_TRUE(std::filesystem::is_directory(sources / folder)) << folder;
        EXPECT_THAT(ForbiddenIncludes(sources, folder, mayInclude), IsEmpty()) << folder;
    }
}

TEST(HubDependencies, EveryWayOfReachingTheGameIsFound) {
    const TemporaryFolder sources;
    for (const char* folder : {"hub/core", "core", "frontend", "app/libs", "app/switches"})
        std::filesystem::create_directories(sources.Path / folder);
    Files::WriteAtomically(sources.Path / "frontend/Bridge.h", "");
    Files::WriteAtomically(sources.Path / "hub/core/Near.h", "");
    Files::WriteAtomically(sources.Path / "hub/core/Manager.cpp", R"(#include "hub/core/Manager.h"
#include "core/Log.h"
#include "app/libs/web/WebRequest.h"
#include "Near.h"
#include <string>
#include <fmt/format.h>
// #include "frontend/Commented.h"
#include "app/switches/Edition.h"
  #  include <frontend/Angled.h>
#include "../../frontend/Bridge.h"
#include "session/NotThere.h"
)");

    EXPECT_THAT(ForbiddenIncludes(sources.Path, "hub", kHubFolders[0].MayInclude),
                ElementsAre("hub/core/Manager.cpp:8: app/switches/Edition.h",
                            "hub/core/Manager.cpp:9: frontend/Angled.h",
                            "hub/core/Manager.cpp:10: frontend/Bridge.h",
                            "hub/core/Manager.cpp:11: session/NotThere.h"));
}

TEST(HubDependencies, ThePlatformLayerReadsTheSwitchesButNotTheGamesSettings) {
    const TemporaryFolder sources;
    std::filesystem::create_directories(sources.Path / "ui/input");
    Files::WriteAtomically(sources.Path / "ui/input/Input.cpp", R"(#include "ui/input/Input.h"
#include "app/switches/PlatformChecker.h"
#include "app/logging/M.h"
#include "app/config/PackagedSettings.h"
#include "app/libsmore/Near.h"
#include "frontend/stack/FrontEndViewStateType.h"
)");

    EXPECT_THAT(ForbiddenIncludes(sources.Path, "ui", kHubFolders[1].MayInclude),
                ElementsAre("ui/input/Input.cpp:4: app/config/PackagedSettings.h",
                            "ui/input/Input.cpp:5: app/libsmore/Near.h",
                            "ui/input/Input.cpp:6: frontend/stack/FrontEndViewStateType.h"));
}

} // namespace
} // namespace Corvanta
