#include "frontend/mainmenu/PromotionalPopupsManager.h"

#include "app/config/PackagedSettings.h"
#include "app/config/RemoteConfig.h"
#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "frontend/popups/PromotionalPopup.h"
#include "frontend/stack/FrontEndController.h"

#include <fmt/format.h>

namespace Corvanta {

bool PromotionalPopupsManager::DebugPromotionalPopups = false;

void PromotionalPopupsManager::Construct(StorageManager& storage, FrontEndController& controller) {
    m_StorageManager = &storage;
    m_FrontEndController = &controller;
}

void PromotionalPopupsManager::ImportRemoteList() {
    m_ActivePromotionalPopups.clear();
    if (!RemoteConfig::IsCached(RemoteConfig::PROMO_POPUPS_FILE))
        return;
    if (auto list = RemoteConfig::Get<std::vector<PromotionalPopupData>>(RemoteConfig::PROMO_POPUPS_FILE))
        m_ActivePromotionalPopups = std::move(*list);
    Log::Info("Deserialized " + std::to_string(m_ActivePromotionalPopups.size()) + " PromotionalPopups");
}

bool PromotionalPopupsManager::TryOpenPromotionalPopup() {
    if (ScriptingDefineChecker::IsCompanionApp()) {
        TryPrintDebugString("NOT OPENING", "any popup", "Reason: on Companion App");
        return false;
    }
    ImportRemoteList();
    for (const PromotionalPopupData& popup : m_ActivePromotionalPopups) {
        if (!IsDue(popup))
            continue;
        TryPrintDebugString("OPENING", popup.m_Id, "Reason: due and not seen");
        m_FrontEndController->PushState<PromotionalPopup>().SetData(popup);
        return true;
    }
    TryPrintDebugString("NOT OPENING", "any popup", "Reason: none due");
    return false;
}

bool PromotionalPopupsManager::IsDue(const PromotionalPopupData& popup) const {
    if (popup.m_Id.empty() || m_StorageManager->GetBool(popup.IsSeenKey(), false))
        return false;
    const DateTime now = Clock::UtcNow();
    if (now < popup.StartDate() || (!popup.m_EndDate.empty() && now > popup.EndDate()))
        return false;
    const auto version = Version::TryParse(PackagedSettings::Current().Version);
    return version && *version >= popup.GetMinAppVersion();
}

void PromotionalPopupsManager::ClearAllSeenFlags() {
    for (const PromotionalPopupData& popup : m_ActivePromotionalPopups)
        m_StorageManager->SetBool(popup.IsSeenKey(), false);
}

void PromotionalPopupsManager::TryPrintDebugString(std::string_view opening, std::string_view popupId,
                                                   std::string_view extra) {
    if (DebugPromotionalPopups)
        Log::Info(fmt::format("TryOpenPromotionalPopup {0} {1}. {2}.", opening, popupId, extra));
}

} // namespace Corvanta
