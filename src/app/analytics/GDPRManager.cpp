/*
 * Keeps the player's answers as entries in the storage manager and holds no copy, so each query
 * reads the current value. The three queries share HasPassed, and each change ends with a Save.
 */
#include "app/analytics/GDPRManager.h"

#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/time/Clock.h"

#include <ctime>

namespace Corvanta {
namespace {

constexpr std::string_view kAGE_CHECK_KEY = "AgeKey", kACCEPT_TERMS_KEY = "AcceptKey",
                           kIS_ADULT_KEY = "IsAdultKey";
constexpr std::string_view kAGE_DAY_KEY = "AgeDayKey", kAGE_MONTH_KEY = "AgeMonthKey",
                           kAGE_YEAR_KEY = "AgeYearKey";

/// Leap days are not counted.
constexpr int kAdultDays = GDPRManager::kADULT_AGE * 365;

DateTime LocalToday() {
    // The clock gives UTC, but an age depends on the player's own calendar day, hence the
    // conversion to local time. tm_year counts from 1900 and tm_mon from 0.
    const auto now = std::time_t((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

bool GDPRManager::IsAgeChecked() const {
    return HasPassed(kAGE_CHECK_KEY);
}

bool GDPRManager::IsTermsAccepted() const {
    return HasPassed(kACCEPT_TERMS_KEY);
}

bool GDPRManager::IsAdult() const {
    return HasPassed(kIS_ADULT_KEY);
}

bool GDPRManager::HasPassed(std::string_view key) const {
    // With GDPR disabled all three queries are true whatever is stored, even after a reset.
    // Otherwise a key that was never written counts as not passed.
    return ScriptingDefineChecker::IsGdprDisabled() || m_StorageManager.GetBool(key, false);
}

void GDPRManager::SetAge(int day, int month, int year) {
    // Worked out before the first write, so a date that throws leaves the stored answers as they
    // were.
    const int daysLived = (LocalToday() - DateTime::FromDate(year, month, day)).Days();
    m_StorageManager.SetBool(kAGE_CHECK_KEY, true);
    m_StorageManager.SetInt(kAGE_DAY_KEY, day);
    m_StorageManager.SetInt(kAGE_MONTH_KEY, month);
    m_StorageManager.SetInt(kAGE_YEAR_KEY, year);
    // The limit is 13 * 365 = 4745 days. A birth date in the future gives a negative count and so
    // no adult.
    m_StorageManager.SetBool(kIS_ADULT_KEY, daysLived >= kAdultDays);
    m_StorageManager.Save();
}

void GDPRManager::SetTermsAccepted() {
    m_StorageManager.SetBool(kACCEPT_TERMS_KEY, true);
    m_StorageManager.Save();
}

void GDPRManager::DEBUG_ResetGDPR() {
    for (const auto key :
         {kAGE_CHECK_KEY, kACCEPT_TERMS_KEY, kIS_ADULT_KEY, kAGE_DAY_KEY, kAGE_MONTH_KEY, kAGE_YEAR_KEY})
        m_StorageManager.SetInt(key, 0);
    m_StorageManager.Save();
}

} // namespace Corvanta
