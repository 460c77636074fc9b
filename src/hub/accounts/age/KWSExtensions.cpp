/*
 * Runs the age check and keeps its last answer, with the date of birth, in persistent storage
 * under keys that WhoAmI prefixes. A check formats the date, stores it, asks the provider, then
 * stores and saves the reply as JSON before it tells the caller and, after that, the event's
 * listeners. The read functions go back to storage and parse the JSON at each call, so no result
 * is held in memory here.
 */
#include "hub/accounts/age/KWSExtensions.h"

#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/WhoAmI.h"
#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/accounts/age/KwsPermissions.h"

namespace Corvanta::VLW::KWS::KWSExtensions {
namespace {

constexpr std::string_view VLW_AGE_GATE_RESULT = "VLW.AgeGateResult",
                           VLW_DOB_YYYY_MM_DD = "VLW.DOB YYYY-MM-DD";

TaskOwner s_Checks;

// The date is stored before the request and the result only after a reply, so a failed check
// leaves the new date beside the earlier result. For 5 March 2010 the parts are 2010, 03 and 05,
// and the stored text is 2010-03-05.
Task<> Check(TaskOwner&, int day, int month, int year, std::function<void(AgeGateResult)> onComplete,
             Action onError) {
    const AgeGateArgs date{std::to_string(year), fmt::format("{0:02}", month), fmt::format("{0:02}", day)};
    SetDOB(fmt::format("{0}-{1}-{2}", date.Year, date.Month, date.Day));

    AgeGateResult result;
    try {
        result = co_await KWSProvider().AgeGateAsync(date);
    } catch (const std::exception&) {
        Log::Error("Error Checking AgeGate - Account treated as a minor");
        Invoke(onError);
        co_return;
    }
    SetAgeGateResultJson(Json::Write(result));
    // Saved before the callbacks run, so a listener that reads the result back finds this one.
    PersistentStorage::Save();
    Invoke(onComplete, result);
    OnAgeGateResultReturned()(result);
}

} // namespace

Task<> ConductAgeGateCheck(int day, int month, int year, std::function<void(AgeGateResult)> onComplete,
                           Action onError) {
    return Check(s_Checks, day, month, year, std::move(onComplete), std::move(onError));
}

void Reset() {
    s_Checks.StopAllTasks();
    OnAgeGateResultReturned().Clear();
}

Event<AgeGateResult>& OnAgeGateResultReturned() {
    static Event<AgeGateResult> event;
    return event;
}

std::optional<AgeGateResult> TryGetAgeGateResult() {
    try {
        return Json::Read<AgeGateResult>(AgeGateResultJson(), {.IgnoreCase = true});
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

std::string GetFormattedKey(std::string_view key) {
    return WhoAmI::Prefixed(key);
}

// Looks only for the key, so it can be true while TryGetAgeGateResult gives nothing because the
// stored text does not parse.
bool HasAgeGateResult() {
    return PersistentStorage::HasKey(GetFormattedKey(VLW_AGE_GATE_RESULT));
}

// Where no store is installed, no age is known.
bool IsNewsOffered() {
    const auto result = PersistentStorage::HasHandler() ? TryGetAgeGateResult() : std::nullopt;
    return !result || !result->IsMinor;
}

std::string AgeGateResultJson() {
    return PersistentStorage::GetString(GetFormattedKey(VLW_AGE_GATE_RESULT));
}

void SetAgeGateResultJson(std::string json) {
    PersistentStorage::SetString(GetFormattedKey(VLW_AGE_GATE_RESULT), std::move(json));
}

std::string DOB() {
    return PersistentStorage::GetString(GetFormattedKey(VLW_DOB_YYYY_MM_DD));
}

void SetDOB(std::string dateOfBirth) {
    PersistentStorage::SetString(GetFormattedKey(VLW_DOB_YYYY_MM_DD), std::move(dateOfBirth));
}

void ResendParentPermissionsEmail(int childId) {
    KWSProvider().ResendParentPermissionsEmailAsync({childId});
}

CreateKWSAccountArgs CreateKwsAccountArgs(std::string emailAddress, std::string language) {
    return {DOB(), std::move(emailAddress), TryGetAgeGateResult().value_or(AgeGateResult()).Country,
            std::move(language), KwsPermissions::All()};
}

} // namespace Corvanta::VLW::KWS::KWSExtensions
