#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvanta::Plexor::Values::Lobby {

/// A failure that the multiplayer service reports. Callers tell them apart by type alone.
class PlexorException : public std::runtime_error {
public:
    explicit PlexorException(const std::string& message = "PlexorException") : std::runtime_error(message) {}

    virtual std::string_view Name() const { return "PlexorException"; }

    /// The "$type" of the service's error reply.
    std::string ServiceTypeName() const;
};

#define CORVANTA_SERVICE_ERROR(Type, defaultMessage)                                                         \
    class Type : public PlexorException {                                                                    \
    public:                                                                                                  \
        explicit Type(const std::string& message = defaultMessage) : PlexorException(message) {}             \
        std::string_view Name() const override {                                                             \
            return #Type;                                                                                    \
        }                                                                                                    \
    }

CORVANTA_SERVICE_ERROR(ConflictingGameEventIdException, "The move's event id is taken");
CORVANTA_SERVICE_ERROR(LobbyDoesNotExistException, "The lobby does not exist");
CORVANTA_SERVICE_ERROR(LobbyFullException, "The lobby has no free seat");
CORVANTA_SERVICE_ERROR(LobbyNotWaitingForPlayersException, "The lobby's game has already started");
CORVANTA_SERVICE_ERROR(MissingConnectionIdException, "The connection id is missing");
CORVANTA_SERVICE_ERROR(MissingGameEventDataException, "The event data is missing");
CORVANTA_SERVICE_ERROR(MissingGameIdException, "The game id is missing");
CORVANTA_SERVICE_ERROR(MissingLobbyRoomCodeException, "The room code is missing or unknown");
CORVANTA_SERVICE_ERROR(MissingUserDataException, "The user data is missing");
CORVANTA_SERVICE_ERROR(MissingUserIdException, "The user id is missing");
CORVANTA_SERVICE_ERROR(UnknownGameException, "The game is unknown");
CORVANTA_SERVICE_ERROR(UnknownLobbyVisibilityException, "Cannot determine LobbyVisibility");
CORVANTA_SERVICE_ERROR(UserNotFoundInLobbyException, "The user is not in the lobby");

#undef CORVANTA_SERVICE_ERROR

/// An error reply that names no failure the client knows.
class UnhandledCloudException : public PlexorException {
public:
    UnhandledCloudException(std::string endpoint = "", int statusCode = 0, std::string requestBody = "",
                            std::string response = "");

    std::string_view Name() const override { return "UnhandledCloudException"; }

    std::string Endpoint;
    int StatusCode;
    std::string RequestBody, Response;
};

/// The failure that an error reply's "$type" stands for; null if there is none.
std::exception_ptr ExceptionForServiceType(std::string_view serviceTypeName);

} // namespace Corvanta::Plexor::Values::Lobby
