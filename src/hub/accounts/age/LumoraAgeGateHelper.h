#pragma once

#include "core/time/DateTime.h"

/// The date of birth that the hub's age gate was given, kept in the hub's own data for the parent's
/// verification request: a JSON string of the date at midnight, without a zone ("2010-03-05T00:00:00").
namespace Corvanta::VLW::Hub::LumoraAgeGateHelper {

inline constexpr const char* LUMORA_AGE_GATE_DATE_OF_BIRTH = "Lumora.AgeGate.DateOfBirth";

void SetDateOfBirth(DateTime date);
bool HasDateOfBirthRecorded();
/// False when nothing is stored or what is stored is no JSON date.
bool TryGetDateOfBirth(DateTime& date);

} // namespace Corvanta::VLW::Hub::LumoraAgeGateHelper
