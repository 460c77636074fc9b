/*
 * Measures a member record's texts against one table of bounds, whether the record arrives typed
 * or as raw JSON, and words the first breach in table order.
 */
#include "server/multiplayer/RecordBounds.h"

#include "core/data/Json.h"
#include "core/data/Strings.h"

namespace Corvanta::Server {
namespace {

struct Bound {
    std::string_view Member;
    // The typed overload reads the text through this pointer; the JSON overload looks it up by
    // `Member` instead, so each row needs both to name the same field.
    std::string LobbyUserData::* Text;
    int MaxUnits;
};

constexpr Bound kBounds[] = {
    {"UserId", &LobbyUserData::UserId, kMaxIdUnits},
    {"DisplayName", &LobbyUserData::DisplayName, kMaxNameUnits},
    {"ColourId", &LobbyUserData::ColourId, kMaxIdUnits},
    {"CharacterId", &LobbyUserData::CharacterId, kMaxIdUnits},
    {"CarriageId", &LobbyUserData::CarriageId, kMaxIdUnits},
    {"LocomotiveId", &LobbyUserData::LocomotiveId, kMaxIdUnits},
    {"PlayerPlatform", &LobbyUserData::PlayerPlatform, kMaxPlatformUnits},
    {"PlayerPlatformAccountId", &LobbyUserData::PlayerPlatformAccountId, kMaxIdUnits},
    {"ReplacedUserId", &LobbyUserData::ReplacedUserId, kMaxIdUnits},
    {"RematchGameId", &LobbyUserData::RematchGameId, kMaxIdUnits},
};

std::string Broken(const Bound& bound, std::string_view text) {
    // The bound is inclusive: a `DisplayName` of 64 units passes and 65 is refused. A character
    // outside the basic plane counts as two, so 33 emoji of that kind make 66.
    if (Strings::Utf16Length(text) <= bound.MaxUnits)
        return {};
    return fmt::format("A member's {0} is at most {1} characters long", bound.Member, bound.MaxUnits);
}

} // namespace

std::string RecordBoundBroken(const LobbyUserData& record) {
    for (const Bound& bound : kBounds)
        if (std::string broken = Broken(bound, record.*bound.Text); !broken.empty())
            return broken;
    return {};
}

// A record that is no object, or lacks a member, leaves a null pointer that skips the row, so it
// breaks no bound.
std::string RecordBoundBroken(const Json::Value& record) {
    const auto* object = record.if_object();
    for (const Bound& bound : kBounds) {
        const auto* member = object ? object->if_contains(bound.Member) : nullptr;
        if (const auto* text = member ? member->if_string() : nullptr)
            if (std::string broken = Broken(bound, *text); !broken.empty())
                return broken;
    }
    return {};
}

} // namespace Corvanta::Server
