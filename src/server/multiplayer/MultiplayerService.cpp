#include "server/multiplayer/MultiplayerService.h"

#include "core/data/Json.h"
#include "multiplayer/records/service/PlexorException.h"

namespace Corvanta::Server {
namespace {

using namespace Plexor::Values::Game;
using Plexor::Values::Websocket::PlayerRequestsWebsocketConnectionArgs;

constexpr const char* kRoot = "/multiplayer";
constexpr const char* kSocketPath = "/multiplayer/push";
/// The devices send numbers as numbers: a move numbered by a text is refused, as any other wrong type is.
constexpr Json::Options kRequestReading{.NumbersFromTexts = false};

Response ErrorReply(const PlexorException& error) {
    const bool isConflict = dynamic_cast<const ConflictingGameEventIdException*>(&error);
    return {
        isConflict ? Status::Conflict : Status::BadRequest,
        Json::Serialize(Json::Object{{Json::kTypeKey, error.ServiceTypeName()}, {"Message", error.what()}})};
}

/// Who a move's request says sends it: the event's own user, or the submitter of a move in another's place.
const std::string& SenderOf(const PlayerSubmitsGameEventV2Args& args) {
    return args.GameEvent.UserId;
}
const std::string& SenderOf(const PlayerSubmitsGameEventForAnotherPlayerArgs& args) {
    return args.SubmitterUserId;
}

} // namespace

MultiplayerService::MultiplayerService(Router& router, Database& database, HubTokens& hubTokens)
    : m_Router(router),
      m_Accounts(database, hubTokens),
      m_Store(database),
      m_Channel(database, m_Store, hubTokens),
      m_Lobbies(
          database, m_Store, m_Channel, [this](const std::string& gameId) { return m_Events.IsOver(gameId); },
          [this](const Caller& caller, const Lobby& lobby) { m_Events.SettleHandOver(caller, lobby); }),
      m_Events(database, m_Store, m_Channel) {
    AddLobbyRoutes();
    AddGameRoutes();
    AddPushRoutes();
}

template <typename Read>
void MultiplayerService::Serve(std::string_view path, auto read, auto answer) {
    m_Router.AddRead(
        "POST", kRoot + std::string(path), [read](const Request& request) { return read(request.Body); },
        [this, answer](const Request& request, const Reading& reading) {
            try {
                const Caller caller = m_Accounts.Verify(request);
                return answer(caller, reading.As<Read>());
            } catch (const PlexorException& error) {
                return ErrorReply(error);
            }
        });
}

template <typename Args>
void MultiplayerService::Add(auto answer) {
    Serve<Args>(
        Args::kPath, [](std::string_view body) { return Json::Read<Args>(body, kRequestReading); },
        [answer](const Caller& caller, const Args& args) {
            return Response{.Body = Json::Write(typename Args::Result{answer(caller, args)})};
        });
}

template <typename Args>
void MultiplayerService::AddMove(auto submit) {
    struct Move {
        Args Arguments;
        GameEvents::ReadEvent Event;
    };
    Serve<Move>(
        Args::kPath,
        [](std::string_view body) {
            auto arguments = Json::Read<Args>(body, kRequestReading);
            GameEvents::ReadEvent event(arguments.GameEvent, SenderOf(arguments));
            return Move{std::move(arguments), std::move(event)};
        },
        [submit](const Caller& caller, const Move& move) {
            return Response{.Body = submit(caller, move.Arguments, move.Event).Text};
        });
}

template <typename... Outcomes, typename... Args>
void MultiplayerService::Add(Outcomes (Lobbies::*... operations)(const Caller&, const Args&)) {
    (Add<Args>(std::bind_front(operations, &m_Lobbies)), ...);
}

void MultiplayerService::AddLobbyRoutes() {
    // The header has already said who the caller is; there is no service key besides.
    Add<PlayerAuthenticatesArgs>([](const Caller&, const auto&) { return true; });

    Add(&Lobbies::Read, &Lobbies::ReadByRoomCode, &Lobbies::ReadMany);
    Add(&Lobbies::ListPublic, &Lobbies::ListInviteOnly, &Lobbies::ListInProgress, &Lobbies::ListOwn);
    Add(&Lobbies::Create, &Lobbies::Join, &Lobbies::JoinByRoomCode, &Lobbies::Leave, &Lobbies::Replace);
    Add(&Lobbies::UpdateSetup, &Lobbies::UpdateSeat, &Lobbies::UpdateSeats, &Lobbies::Start,
        &Lobbies::Finish);
    Add(&Lobbies::Connect, &Lobbies::Disconnect, &Lobbies::ListConnected);
}

void MultiplayerService::AddGameRoutes() {
    Add<PlayerRequestsGameEventsArgs>(
        [this](const Caller& caller, const auto& args) { return m_Events.Fetch(caller, args.GameId); });
    AddMove<PlayerSubmitsGameEventV2Args>([this](const Caller& caller, const auto& args, const auto& event) {
        return m_Events.Submit(caller, SenderOf(args), args.GameEvent, event, false);
    });
    AddMove<PlayerSubmitsGameEventForAnotherPlayerArgs>(
        [this](const Caller& caller, const auto& args, const auto& event) {
            return m_Events.Submit(caller, SenderOf(args), args.GameEvent, event, true);
        });
    Add<PlayerSubmitsSuspectEventArgs>([](const Caller&, const auto&) { return EmptyResult(); });
}

void MultiplayerService::AddPushRoutes() {
    Add<PlayerRequestsWebsocketConnectionArgs>([this](const Caller& caller, const auto& args) {
        RequireSelf(caller, args.UserId);
        return fmt::format("{0}://{1}{2}?ticket={3}", caller.UsesTls ? "wss" : "ws", caller.Host, kSocketPath,
                           m_Channel.IssueTicket(caller.UserId, caller.HubToken));
    });
    m_Router.AddSocket(kSocketPath, {PushChannel::kSubprotocol, [this](const Request& request) {
                                         return m_Channel.Accept(request.QueryValue("ticket"));
                                     }});
}

} // namespace Corvanta::Server
