#include "multiplayer/records/service/PlexorException.h"

#include "core/data/Strings.h"

namespace Corvanta::Plexor::Values::Lobby {
namespace {

constexpr std::string_view kClientNamespace = "Plexor.Values";
constexpr std::string_view kServiceNamespace = "Plexor.Cloud.Domain.Exceptions";
constexpr std::string_view kServiceModule = ", Plexor.Cloud";

template <typename Error, typename... Others>
std::exception_ptr FirstContaining(std::string_view typeName) {
    if (Strings::Contains(fmt::format("{0}.Lobby.{1}", kClientNamespace, Error().Name()), typeName))
        return std::make_exception_ptr(Error());
    if constexpr (sizeof...(Others) > 0)
        return FirstContaining<Others...>(typeName);
    return nullptr;
}

} // namespace

std::string PlexorException::ServiceTypeName() const {
    return fmt::format("{0}.Lobby.{1}{2}", kServiceNamespace, Name(), kServiceModule);
}

UnhandledCloudException::UnhandledCloudException(std::string endpoint, int statusCode,
                                                 std::string requestBody, std::string response)
    : PlexorException(
          fmt::format("Error when calling [{0}] with payload [{1}]. Status Code: [{2}]\r\nResponse: [{3}]",
                      endpoint, requestBody, statusCode, response)),
      Endpoint(std::move(endpoint)),
      StatusCode(statusCode),
      RequestBody(std::move(requestBody)),
      Response(std::move(response)) {}

std::exception_ptr ExceptionForServiceType(std::string_view serviceTypeName) {
    const std::string typeName = Strings::Replace(Strings::Replace(serviceTypeName, kServiceModule, ""),
                                                  kServiceNamespace, kClientNamespace);
    if (typeName.empty())
        return nullptr;
    return FirstContaining<ConflictingGameEventIdException, LobbyDoesNotExistException, LobbyFullException,
                           LobbyNotWaitingForPlayersException, MissingConnectionIdException,
                           MissingGameEventDataException, MissingGameIdException,
                           MissingLobbyRoomCodeException, MissingUserDataException, MissingUserIdException,
                           PlexorException, UnhandledCloudException, UnknownGameException,
                           UnknownLobbyVisibilityException, UserNotFoundInLobbyException>(typeName);
}

} // namespace Corvanta::Plexor::Values::Lobby
