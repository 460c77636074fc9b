#pragma once

#include "hub/accounts/age/KWSProvider.h"

/// The age check, and its last result as the device remembers it. The service decides who is a minor.
namespace Corvanta::VLW::KWS::KWSExtensions {

/// A failure leaves the earlier result in place. The callbacks may come seconds later: guard them
/// with `WhileAlive`.
Task<> ConductAgeGateCheck(int day, int month, int year, std::function<void(AgeGateResult)> onComplete = {},
                           Action onError = {});

/// Raised after every check that succeeds.
Event<AgeGateResult>& OnAgeGateResultReturned();

/// Abandons the checks under way, and drops the listeners.
void Reset();

/// Absent also if what is stored cannot be read.
std::optional<AgeGateResult> TryGetAgeGateResult();
bool HasAgeGateResult();
/// False once the age check has found a minor: no parent's permission covers news or pushes, so a child's
/// account is neither offered nor opted in to them.
bool IsNewsOffered();

/// The key under which this user's value is stored.
std::string GetFormattedKey(std::string_view key);

// What is stored; empty if nothing is.
std::string AgeGateResultJson();
void SetAgeGateResultJson(std::string json);
std::string DOB();
void SetDOB(std::string dateOfBirth);

/// Does not wait for the answer.
void ResendParentPermissionsEmail(int childId);

/// Asks for every permission. The country is empty while there is no result.
CreateKWSAccountArgs CreateKwsAccountArgs(std::string emailAddress, std::string language);

} // namespace Corvanta::VLW::KWS::KWSExtensions

namespace Corvanta {
namespace KWSExtensions = VLW::KWS::KWSExtensions;
using VLW::KWS::AgeGateResult;
} // namespace Corvanta
