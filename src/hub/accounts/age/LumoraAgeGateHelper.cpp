/*
 * Stores the date of birth as a JSON string and reads it back, treating text that does not parse
 * as no date.
 */
#include "hub/accounts/age/LumoraAgeGateHelper.h"

#include "core/data/Json.h"
#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::VLW::Hub::LumoraAgeGateHelper {

void SetDateOfBirth(DateTime date) {
    PersistentDataManager::SetString(
        LUMORA_AGE_GATE_DATE_OF_BIRTH,
        Json::Serialize(Json::Value(date.Date().ToString("yyyy-MM-ddTHH:mm:ss"))));
}

// Tests the key alone, so true does not promise that TryGetDateOfBirth succeeds.
bool HasDateOfBirthRecorded() {
    return PersistentDataManager::HasKey(LUMORA_AGE_GATE_DATE_OF_BIRTH);
}

bool TryGetDateOfBirth(DateTime& date) {
    const std::string stored = PersistentDataManager::GetString(LUMORA_AGE_GATE_DATE_OF_BIRTH, "");
    if (stored.empty())
        return false;
    Json::Value value;
    try {
        value = Json::Parse(stored);
    } catch (const std::exception&) {
        return false;
    }
    if (!value.is_string())
        return false;
    const auto parsed = DateTime::TryParse(std::string_view(value.get_string()));
    if (!parsed)
        return false;
    // Written only on success, so the caller's value is left alone when the answer is false.
    date = *parsed;
    return true;
}

} // namespace Corvanta::VLW::Hub::LumoraAgeGateHelper
