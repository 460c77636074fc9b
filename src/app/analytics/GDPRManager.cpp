#include "app/analytics/GDPRManager.h"

#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/time/Clock.h"

#include <ctime>

namespace Corvanta {
namespace {

constexpr std::string_view kAgeCheckKey = "AgeKey", kAcceptTermsKey = "AcceptKey", kIsAdultKey = "IsAdultKey";
constexpr std::string_view kAgeDayKey = "AgeDayKey", kAgeMonthKey = "AgeMonthKey", kAgeYearKey = "AgeYearKey";

/// Leap days are not counted.
constexpr int kAdultDays = GDPRManager::kADULT_AGE * 365;

DateTime LocalToday() {
    const auto now = std::time_t((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

bool GDPRManager::IsAgeChecked() const {
    return HasPassed(kAgeCheckKey);
}

bool GDPRManager::IsTermsAccepted() const {
    return HasPassed(kAcceptTermsKey);
}

bool GDPRManager::IsAdult() const {
    return HasPassed(kIsAdultKey);
}

bool GDPRManager::HasPassed(std::string_view key) const {
    return ScriptingDefineChecker::IsGdprDisabled() || m_StorageManager.GetBool(key, false);
}

void GDPRManager::SetAge(int day, int month, int year) {
    const int daysLived = (LocalToday() - DateTime::FromDate(year, month, day)).Days();
    m_StorageManager.SetBool(kAgeCheckKey, true);
    m_StorageManager.SetInt(kAgeDayKey, day);
    m_StorageManager.SetInt(kAgeMonthKey, month);
    m_StorageManager.SetInt(kAgeYearKey, year);
    m_StorageManager.SetBool(kIsAdultKey, daysLived >= kAdultDays);
    m_StorageManager.Save();
}

void GDPRManager::SetTermsAccepted() {
    m_StorageManager.SetBool(kAcceptTermsKey, true);
    m_StorageManager.Save();
}

void GDPRManager::DEBUG_ResetGDPR() {
    for (const auto key : {kAgeCheckKey, kAcceptTermsKey, kIsAdultKey, kAgeDayKey, kAgeMonthKey, kAgeYearKey})
        m_StorageManager.SetInt(key, 0);
    m_StorageManager.Save();
}

} // namespace Corvanta
