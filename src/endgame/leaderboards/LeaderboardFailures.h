/*
 * Turns an exception thrown by a leaderboard request into an ordinary value, and writes it to the
 * log at a severity that fits its kind. A caller awaits Settle, tests Failure, and on failure
 * passes the stored exception to one of the loggers before choosing its own fallback reply. The
 * loggers and IsFeatureDisabled learn the exception's type by rethrowing it inside a local try
 * block, so the pointer they are given must not be null.
 */
#pragma once

#include "app/logging/LoggingManager.h"
#include "endgame/leaderboards/LeaderboardClient.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/values/HubError.h"

// How the manager settles and logs the service's failures, shared by its reading and writing halves.

namespace Corvanta::LeaderboardFailures {

using VLW::Leaderboard::Client::LeaderboardErrorCode;
using VLW::Leaderboard::Client::LeaderboardException;

template <typename T>
LeaderboardReply<T> Share(T value) {
    return std::make_shared<T>(std::move(value));
}

/// The service's own refusals and a time-out, each in its form; any other failure is thrown again.
/// `rowsForm` picks the warning form of the hub error, which names the board.
inline void LogServiceFailure(const std::exception_ptr& error, const std::string& context,
                              bool rowsForm = false) {
    try {
        std::rethrow_exception(error);
    } catch (const VLW::Hub::HubErrorException& hubError) {
        // The boards answer only an account: a read without one is a signed-out player's routine.
        if (hubError.HubError.HubErrorCode == VLW::Hub::HubErrorType::MissingToken)
            return LoggingManager::Log(
                LogFlags::Leaderboard,
                "LEADER_BOARD no account is signed in, so the boards answer nothing: " + context);
        const std::string tail =
            fmt::format("ErrorMessage:{0}: Message:{1}:", hubError.HubError.ErrorMessage, hubError.what());
        const std::string code = ToString(hubError.HubError.HubErrorCode);
        // The two forms also differ in severity: with rowsForm the hub error is a warning, without
        // it an error.
        if (rowsForm)
            LoggingManager::LogWarning(
                LogFlags::Leaderboard,
                fmt::format(
                    "LEADER_BOARD Leaderboard error on board :{0}: HubErrorException  HubErrorCode:{1}: ",
                    context, code) +
                    tail);
        else
            LoggingManager::LogError(
                LogFlags::Leaderboard,
                fmt::format(
                    "LEADER_BOARD Leaderboard error on board Info:{0} HubErrorException  HubErrorCode:{1}: ",
                    context, code) +
                    tail);
        LoggingManager::LogWarning(LogFlags::Leaderboard, hubError.what());
    } catch (const LeaderboardException& leaderboardError) {
        const std::string tail = fmt::format("LeaderboardErrorCode:{0}: ErrorMessage:{1}: msg {2}",
                                             ToString(leaderboardError.LeaderboardErrorCode()),
                                             leaderboardError.ErrorMessage(), context);
        // An account the board does not know is logged as plain information; the other codes are
        // errors and also get the exception's own text on a second line.
        if (leaderboardError.LeaderboardErrorCode() == LeaderboardErrorCode::UserNotFound)
            LoggingManager::Log(
                LogFlags::Leaderboard,
                fmt::format("LEADER_BOARD Leaderboard UserNotFound LeaderboardException HttpStatusCode:{0}: ",
                            leaderboardError.HttpStatusCode()) +
                    tail);
        else {
            LoggingManager::LogError(
                LogFlags::Leaderboard,
                fmt::format("LEADER_BOARD Leaderboard error LeaderboardException HttpStatusCode:{0}: ",
                            leaderboardError.HttpStatusCode()) +
                    tail);
            LoggingManager::LogError(LogFlags::Leaderboard, leaderboardError.what());
        }
    } catch (const OperationCancelledException& cancelled) {
        LoggingManager::LogWarning(LogFlags::Leaderboard,
                                   std::string("LEADER_BOARD Leaderboard error TaskCanceledException ") +
                                       cancelled.what());
    }
}

/// Any failure at all, logged in its form; the general form for what the service did not say.
inline void LogAnyFailure(const std::exception_ptr& error, const std::string& context,
                          bool rowsForm = false) {
    try {
        // What this rethrows lands in the handler below, so the general form is used only for
        // exceptions that LogServiceFailure has no case for.
        LogServiceFailure(error, context, rowsForm);
    } catch (const std::exception& other) {
        LoggingManager::LogError(LogFlags::Leaderboard,
                                 fmt::format("LEADER_BOARD Leaderboard error :{0}: unknown exception {1}",
                                             context.empty() ? "NULL" : context, other.what()));
        LoggingManager::LogError(LogFlags::Leaderboard, other.what());
    }
}

/// The reply, or what the request threw.
template <typename T>
struct Settled {
    // Set when the request succeeded, so it can be dereferenced once Failure is found null. If T
    // is itself a pointer, the inner pointer may still be null.
    LeaderboardReply<T> Reply;
    std::exception_ptr Failure;
};

// Moves the outcome into a value because a coroutine may not co_await inside a catch block:
// callers can branch on Failure and go on awaiting. Only what is thrown while awaiting is caught
// here; an exception raised while the argument is being built goes straight to the caller.
template <typename T>
Task<Settled<T>> Settle(Task<T> request) {
    try {
        co_return Settled<T>{Share(co_await request), nullptr};
    } catch (...) {
        co_return Settled<T>{nullptr, std::current_exception()};
    }
}

// Tells a service that has switched the boards off from other failures; an exception of another
// type gives false and does not escape.
inline bool IsFeatureDisabled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const LeaderboardException& leaderboardError) {
        return leaderboardError.LeaderboardErrorCode() == LeaderboardErrorCode::FeatureDisabled;
    } catch (...) {
        return false;
    }
}

} // namespace Corvanta::LeaderboardFailures
