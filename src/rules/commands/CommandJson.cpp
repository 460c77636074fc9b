/*
 * Turns game commands into JSON text and back. A type name stored beside the members picks an
 * entry in one table, and that entry holds the functions that write and read that kind of command.
 * Writing puts the type name first and then the members. Reading parses the text, finds the entry,
 * takes the type name out, refuses types that do not belong in a command, and only then builds the
 * command from what is left.
 */
#include "rules/commands/CommandJson.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/commands/Commands.h"

namespace Corvanta {

// These names are the wire format.
BOOST_DESCRIBE_STRUCT(GameCommand, (), (m_ForcedMove))
BOOST_DESCRIBE_STRUCT(CreateGameCommand, (GameCommand),
                      (m_LobbyData, m_Map, m_GameSeed, m_PlayerOrderOverride, m_TopTrainCardsOverride))
BOOST_DESCRIBE_STRUCT(InitialTurnStartCommand, (GameCommand), (m_PlayerId, m_GameVersion, m_CommandTime))
BOOST_DESCRIBE_STRUCT(TurnStartCommand, (GameCommand), (m_PlayerId, m_CommandTime))
BOOST_DESCRIBE_STRUCT(PassTurnCommand, (GameCommand), ())
BOOST_DESCRIBE_STRUCT(UpdatePlayerStatusCommand, (GameCommand), (m_LobbyUserData))
BOOST_DESCRIBE_STRUCT(CompanionAppShowVictoryScreenCommand, (GameCommand), ())
BOOST_DESCRIBE_STRUCT(ClaimRouteCommand, (GameCommand),
                      (m_ClaimingPlayerId, m_Route, m_CardsUsed, m_SelectedCard, m_ChosenNode))
BOOST_DESCRIBE_STRUCT(ClaimTunnelRouteCommand, (GameCommand),
                      (m_ClaimingPlayerId, m_IsClaiming, m_ExtraCardsUsed))
BOOST_DESCRIBE_STRUCT(BuildStationCommand, (GameCommand), (m_BuildingPlayerId, m_CityId, m_CardsUsed))
BOOST_DESCRIBE_STRUCT(DrawTrainCardFromDeckCommand, (GameCommand),
                      (m_DrawingPlayerId, m_TrainCard, m_PlayerCardCount))
BOOST_DESCRIBE_STRUCT(DrawTrainCardFromPileCommand, (GameCommand),
                      (m_DrawingPlayerId, m_PileNumber, m_PlayerCardCount))
BOOST_DESCRIBE_STRUCT(DrawDestinationTicketsCommand, (GameCommand), (m_DrawingPlayerId))
BOOST_DESCRIBE_STRUCT(ChooseDestinationTicketsCommand, (GameCommand), (m_PlayerId, m_DestinationCards))
BOOST_DESCRIBE_STRUCT(ChooseInitialDestinationTicketsCommand, (GameCommand), (m_PlayerId, m_DestinationCards))
BOOST_DESCRIBE_STRUCT(PlaceSouvenirCommand, (GameCommand), (m_PlayerId, m_NodeId, m_SouvenirType))

namespace CommandJson {
namespace {

constexpr Json::Options kOptions{.TypeNames = true};

// The only type names that may stand inside a command. A new member whose type writes a name of
// its own must be added here, or commands that carry it are refused on reading.
constexpr std::string_view kMemberTypes[] = {
    Route::kJsonType, LobbyData::kJsonType, LobbyUserData::kJsonType, GameSetupInformation::kJsonType,
    Json::kListType,  Json::kMapType,
};

// Plain function pointers that hide the concrete command type, so that one table can serve all of
// them.
struct Mapping {
    Json::Object (*Write)(const GameCommand&, const Json::Options&);
    std::shared_ptr<GameCommand> (*Read)(const Json::Value&, const Json::Options&);
};

// Makes both the table's keys and the name that is written, so the two cannot drift apart. A
// command named `PassTurnCommand` gives "Corvanta.PassTurnCommand, Corvanta".
std::string TypeNameOf(const GameCommand& command) {
    return fmt::format("Corvanta.{0}, Corvanta", command.Name());
}

template <typename Command>
Mapping MappingOf() {
    return {
        [](const GameCommand& command, const Json::Options& options) {
            // The entry was chosen by name alone, so the cast checks that the object really is of
            // that type and throws `std::bad_cast` if it is not.
            return Json::WriteMembers(dynamic_cast<const Command&>(command), options);
        },
        [](const Json::Value& members, const Json::Options& options) -> std::shared_ptr<GameCommand> {
            return std::make_shared<Command>(Json::FromValue<Command>(members, options));
        },
    };
}

template <typename... Command>
OrderedMap<std::string, Mapping> MappingsOf() {
    // Expands to one entry for each type. A command is made just to ask its name, so each one
    // needs a default constructor.
    return {{TypeNameOf(Command()), MappingOf<Command>()}...};
}

const Mapping& MappingFor(const std::string& typeName) {
    // Built once, on the first call, and kept until the process ends, so the returned reference
    // stays valid. A new command must be listed here as well as described above; without its
    // entry, both writing and reading it throw.
    static const auto kMappings =
        MappingsOf<BuildStationCommand, ChooseDestinationTicketsCommand,
                   ChooseInitialDestinationTicketsCommand, ClaimRouteCommand, ClaimTunnelRouteCommand,
                   CompanionAppShowVictoryScreenCommand, CreateGameCommand, DrawDestinationTicketsCommand,
                   DrawTrainCardFromDeckCommand, DrawTrainCardFromPileCommand, InitialTurnStartCommand,
                   PassTurnCommand, PlaceSouvenirCommand, TurnStartCommand, UpdatePlayerStatusCommand>();
    if (const Mapping* mapping = kMappings.Find(typeName))
        return *mapping;
    throw Json::Exception(fmt::format("\"{0}\" is not a game command", typeName));
}

/// The mapping checks the type of every member it reads. This also covers those it would skip.
void RejectForeignTypes(const Json::Value& value) {
    // Walks the whole tree, through lists and objects at every depth. Plain values such as numbers
    // and strings carry no type name and pass.
    if (const auto* items = value.if_array())
        for (const Json::Value& item : *items)
            RejectForeignTypes(item);
    if (const auto* object = value.if_object()) {
        // An object without a type name is not refused, but its members are still searched.
        if (object->contains(Json::kTypeKey) && !Contains(kMemberTypes, Json::TypeNameOf(value)))
            throw Json::Exception(
                fmt::format("\"{0}\" is not allowed in a game command", Json::TypeNameOf(value)));
        for (const auto& member : *object)
            RejectForeignTypes(member.value());
    }
}

} // namespace

std::string Write(const GameCommand& command) {
    return Write(command, kOptions);
}

std::string Write(const GameCommand& command, const Json::Options& options) {
    const std::string typeName = TypeNameOf(command);
    Json::Object object;
    // Set whatever `options` says, since `Read` cannot choose a mapping without it. Objects keep
    // the order of insertion, so it stands before the members.
    object[Json::kTypeKey] = typeName;
    for (auto& member : MappingFor(typeName).Write(command, options))
        object[member.key()] = std::move(member.value());
    return Json::Serialize(std::move(object), options.Indented);
}

std::shared_ptr<GameCommand> Read(std::string_view text) {
    return Read(text, kOptions);
}

std::shared_ptr<GameCommand> Read(std::string_view text, const Json::Options& options) {
    // The text's tree is let go as soon as the command is read: it takes its room from one block rather
    // than a node at a time, which the server pays at every move that it checks.
    constexpr size_t kRoom = 4096;
    // The buffer and the resource are declared before the value because they must outlive it:
    // locals are destroyed in reverse order. A tree that needs more than the 4096 bytes gets
    // further blocks from the heap.
    alignas(std::max_align_t) unsigned char room[kRoom];
    boost::json::monotonic_resource resource(room, kRoom);
    Json::Value value = Json::Parse(text, &resource);
    // Looked up before the type name is erased below. An unknown command is refused here, before
    // its members are examined.
    const Mapping& mapping = MappingFor(Json::TypeNameOf(value));
    // The command's own type is not among `kMemberTypes`, so left in place it would make the next
    // check refuse every command.
    value.as_object().erase(Json::kTypeKey);
    RejectForeignTypes(value);
    return mapping.Read(value, options);
}

} // namespace CommandJson
} // namespace Corvanta
