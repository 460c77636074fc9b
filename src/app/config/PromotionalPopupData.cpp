#include "app/config/PromotionalPopupData.h"

#include "core/Log.h"
#include "core/data/Strings.h"

namespace Corvanta {

Version PromotionalPopupData::GetMinAppVersion() const {
    if (const auto version = Version::TryParse(m_MinAppVersion))
        return *version;
    Log::Error("Failed to parse version for " + m_Id + " (" + m_MinAppVersion + ")");
    return {{999, 999, 999}};
}

DateTime PromotionalPopupData::ParseDate(const std::string& text) const {
    if (Strings::IsBlank(text))
        return DateTime::Min();
    if (const auto parts = Strings::Split(text, "/"); parts.size() == 3) {
        const auto date = DateTime::TryParse(fmt::format("{0}-{1}-{2}", parts[2], parts[1], parts[0]));
        if (date && date->ToString("dd/MM/yyyy") == text)
            return *date;
    }
    Log::Error("Failed to parse date for " + m_Id + " (" + text + ")");
    return DateTime::Min();
}

} // namespace Corvanta
