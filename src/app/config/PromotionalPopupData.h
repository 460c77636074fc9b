#pragma once

#include "app/config/Version.h"
#include "core/data/Enum.h"
#include "core/time/DateTime.h"

namespace Corvanta {

enum class ButtonAction { None = 0, ExternalLink = 2 };

/// One dated promotion of the remote configuration. An empty term or image hides its part of the popup.
struct PromotionalPopupData {
    std::string m_Id;
    ButtonAction m_ButtonAction = ButtonAction::None;
    std::string m_ButtonActionData; ///< The link to open.
    std::string m_TitleTerm, m_BodyTextTerm, m_ImageName, m_ButtonTerm;
    bool m_ShowFireworks = false;
    std::string m_StartDate, m_EndDate;
    std::string m_MinAppVersion = "1.6.0";

    DateTime StartDate() const { return ParseDate(m_StartDate); }
    DateTime EndDate() const { return ParseDate(m_EndDate); }
    ButtonAction Action() const { return m_ButtonAction; }
    std::string IsSeenKey() const { return "IsPromoPopupSeen_" + m_Id; }

    /// A text that is no version is logged, and gives one that no release will reach.
    Version GetMinAppVersion() const;

    /// Reads "dd/MM/yyyy". Anything else is the earliest date, and is logged unless it is blank.
    DateTime ParseDate(const std::string& text) const;
};
BOOST_DESCRIBE_STRUCT(PromotionalPopupData, (),
                      (m_Id, m_ButtonAction, m_ButtonActionData, m_TitleTerm, m_BodyTextTerm, m_ImageName,
                       m_ButtonTerm, m_ShowFireworks, m_StartDate, m_EndDate, m_MinAppVersion))

} // namespace Corvanta
