#include "hub/core/values/UseCases.h"

namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases {

std::string_view GetReportedReasonDescription(ReportReasons reason) {
    switch (reason) {
    case ReportReasons::Cheating: return "Cheating";
    case ReportReasons::VerbalAbuse: return "Verbal abuse, harassment and offensive language.";
    case ReportReasons::LeavingFromGameOrAfk: return "Leaving the game or was AFK.";
    case ReportReasons::HateSpeech: return "Hate speech";
    case ReportReasons::OffensiveUsername: return "Offensive or inappropriate username.";
    case ReportReasons::Other: return "Other";
    }
    return "Reason not provided.";
}

} // namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases
