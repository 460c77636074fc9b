/*
 * Builds, writes and reads the invitations that games post into a chat. Reading first finds out
 * which game the JSON is for, then drops the keys that game does not take and rebuilds the record
 * through the same function that makes new invitations, so both kinds get their game and platform
 * in one place. Tarnel alone adds item fields, which lie beside the base's keys in one flat
 * object.
 */
#include "hub/social/invitations/BaseGameInvite.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/DeviceInfo.h"
#include "hub/social/friends/CrossPlayUtils.h"

namespace Corvanta::VLW::Hub {

namespace {

// Shared by reading and writing, so that what ToJson writes can be read back here.
constexpr Json::Options kWire{.EnumNames = true, .WriteNulls = true, .IgnoreCase = true};

/// Drops every key that matches `name` whatever its case, as a reader that never asks for it would.
void Forget(Json::Object& object, std::string_view name) {
    // The loop goes on after a match, since an object can hold the same name in two spellings,
    // such as "CrossPlayEnabled" and "crossplayenabled".
    for (auto it = object.begin(); it != object.end();)
        it = Strings::EqualsIgnoreCase(it->key(), name) ? object.erase(it) : std::next(it);
}

// Takes the object by value, because the keys are removed from this copy and not from the
// caller's.
std::shared_ptr<const BaseGameInvite> ReadForGame(VellowayHubGame game, Json::Object object) {
    Forget(object, "GameInviteIsFor");
    Forget(object, "PlatformSentFrom");
    const bool hasCrossPlay = game == VellowayHubGame::Corvanta || game == VellowayHubGame::Fennix2;
    // For a Vossel invitation a "CrossPlayEnabled" of true is dropped here and the record says
    // false; for Corvanta it is kept.
    if (!hasCrossPlay)
        Forget(object, "CrossPlayEnabled");
    const auto values = Json::FromValue<BaseGameInvite>(object, kWire);
    BaseGameInvite base = MakeGameInviteOnThisDevice(
        game, values.ChatChannelId, values.GameRoomId, values.MessageLocTag, values.InviterName,
        values.Timestamp, values.CrossPlayEnabled, values.SenderVellowayId);
    if (game != VellowayHubGame::Tarnel)
        return std::make_shared<const BaseGameInvite>(std::move(base));
    // The item is read from the same object as the base, as the two sets of keys are not nested.
    const auto item = Json::FromValue<TarnelItem>(object, kWire);
    return std::make_shared<const TarnelGameInvite>(base.ChatChannelId, base.GameRoomId, base.MessageLocTag,
                                                    base.InviterName, base.Timestamp, base.SenderVellowayId,
                                                    item.ItemCount, item.PackName, item.ItemName);
}

} // namespace

BaseGameInvite MakeGameInviteOnThisDevice(VellowayHubGame game, std::string chatChannelId,
                                          std::string gameRoomId, std::string messageLocTag,
                                          std::string inviterName, DateTime timestamp, bool crossPlayEnabled,
                                          std::string senderVellowayId) {
    // The values fill the struct by position, so their order must stay that of the fields in
    // BaseGameInvite.
    return {game,
            DeviceInfo::GetDevicePlatform(),
            std::move(chatChannelId),
            std::move(gameRoomId),
            std::move(messageLocTag),
            std::move(inviterName),
            timestamp,
            crossPlayEnabled,
            std::move(senderVellowayId)};
}

TarnelGameInvite::TarnelGameInvite(std::string chatChannelId, std::string gameRoomId,
                                   std::string messageLocTag, std::string inviterName, DateTime timestamp,
                                   std::string senderVellowayId, int itemCount, std::string packName,
                                   std::string itemName)
    : BaseGameInvite(MakeGameInviteOnThisDevice(
          VellowayHubGame::Tarnel, std::move(chatChannelId), std::move(gameRoomId), std::move(messageLocTag),
          std::move(inviterName), timestamp, false, std::move(senderVellowayId))),
      TarnelItem{itemCount, std::move(packName), std::move(itemName)} {}

bool BaseGameInvite::CanJoinInvite(bool clientCrossPlayEnabled) const {
    return CrossPlayUtils::CanJoinGameInvite(DeviceInfo::GetDevicePlatform(), clientCrossPlayEnabled, *this);
}

std::string BaseGameInvite::ToJson() const {
    return Json::Write(*this, kWire);
}

// Not virtual: the item's keys are written only when this is called on a TarnelGameInvite itself,
// not through a reference to its base.
std::string TarnelGameInvite::ToJson() const {
    Json::Object object = Json::ToValue(static_cast<const BaseGameInvite&>(*this), kWire).as_object();
    const Json::Value item = Json::ToValue(static_cast<const TarnelItem&>(*this), kWire);
    for (const auto& [key, value] : item.as_object())
        object[key] = value;
    return Json::Serialize(object);
}

// A new game has to be listed here before its invitations can be read; if its players choose
// cross-play, ReadForGame must know that too.
bool BaseGameInvite::HasRecordFor(VellowayHubGame game) {
    switch (game) {
    case VellowayHubGame::Tarnel:
    case VellowayHubGame::Vossel:
    case VellowayHubGame::Orlane:
    case VellowayHubGame::Pruvik2:
    case VellowayHubGame::Darrik2:
    case VellowayHubGame::Corvanta:
    case VellowayHubGame::Fennix2: return true;
    default: return false;
    }
}

bool BaseGameInvite::TryCastFromString(std::string_view json, std::shared_ptr<const BaseGameInvite>& invite) {
    invite.reset();
    VellowayHubGame game = VellowayHubGame::Tarnel;
    try {
        const Json::Value value = Json::Parse(json);
        // Throws for JSON that is no object, such as an array, and the catch below turns that into
        // false.
        const Json::Object& object = value.as_object();
        // Looks at every key, so if the name occurs in several spellings the last one decides.
        for (const auto& [key, member] : object)
            if (Strings::EqualsIgnoreCase(key, "GameInviteIsFor"))
                game = Json::FromValue<VellowayHubGame>(member, kWire);
        if (HasRecordFor(game)) {
            // Set only when the record is complete; if reading throws, `invite` is still empty
            // from the reset above.
            invite = ReadForGame(game, object);
            return true;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Reached only when the text was read but its game has no record.
    Log::Warning(fmt::format("BaseGameInvite: Cannot convert JsonString [{0}] to a valid invite for [{1}]",
                             json, ToString(game)));
    return false;
}

} // namespace Corvanta::VLW::Hub
