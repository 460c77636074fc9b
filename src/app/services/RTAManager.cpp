/*
 * Keeps the state of the rating prompt in StorageManager, so it carries over between runs. Certain
 * wins make the prompt pending, ShouldShowRateAppUI reports that, and showing or answering it
 * clears the flag. A show count above 2 serves as the off switch.
 */
#include "app/services/RTAManager.h"

#include "app/config/PackagedSettings.h"
#include "app/storage/StorageManager.h"
#include "engine/system/Application.h"

namespace Corvanta {
namespace {

constexpr std::string_view kWinsKey = "RateAppGameWonCount", kPendingKey = "RateAppShow",
                           kShowCountKey = "RateAppShowCount", kCompletedKey = "RateAppCompletedCount";

} // namespace

void RTAManager::SetRTAGameWon() {
    const int wins = m_StorageManager.GetInt(kWinsKey, 0) + 1;
    m_StorageManager.SetInt(kWinsKey, wins);
    // Other wins leave the flag as it is: a prompt pending since win 1 is still pending at win 2.
    if (wins == 1 || wins == 3 || wins == 5)
        SetRateAppShowPending(true);
}

bool RTAManager::ShouldShowRateAppUI() {
    // A rating needs a store to give it in; a build shipped without one never asks.
    if (PackagedSettings::Current().Links.StorePage.empty())
        return false;
    if (ShouldDisableRateApp())
        DisableRateAppCheck();
    return IsRateAppShowPending();
}

void RTAManager::ShowStorePage() const {
    const PackagedSettings& settings = PackagedSettings::Current();
    // Joined without a separator, so the store link must end where the product name can follow
    // directly.
    Application::OpenUrl(settings.Links.StorePage + settings.ProductName);
}

void RTAManager::SetRateAppShowPending(bool show) {
    // Clearing always goes through; setting is dropped once the prompt is switched off.
    if (!show || !ShouldDisableRateApp())
        m_StorageManager.SetBool(kPendingKey, show);
}

bool RTAManager::IsRateAppShowPending() const {
    return m_StorageManager.GetBool(kPendingKey, false);
}

void RTAManager::DisableRateAppCheck() {
    m_StorageManager.SetInt(kCompletedKey, -1);
    m_StorageManager.SetBool(kPendingKey, false);
    // Far above the limit of 2, so wins 3 and 5 no longer bring the prompt back.
    m_StorageManager.SetInt(kShowCountKey, 999);
}

bool RTAManager::ShouldDisableRateApp() const {
    return m_StorageManager.GetInt(kShowCountKey, 0) > 2;
}

void RTAManager::DEBUG_ResetRTA() {
    // A show count of 0 also lifts the switch-off, and the next win counts as the first again.
    for (const auto key : {kCompletedKey, kWinsKey, kShowCountKey})
        m_StorageManager.SetInt(key, 0);
}

} // namespace Corvanta
