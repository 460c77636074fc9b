/*
 * Maps each report reason to its fixed text by a plain switch over the constants in the header.
 */
#include "hub/core/values/UseCases.h"

namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases {

std::string_view ReportReasonsExtensions::GetReportedReasonDescription(ReportReasons reason) {
    // With no `default` label, compilers that check switches can warn when a new reason lacks a
    // case.
    switch (reason) {
    case ReportReasons::Cheating: return CHEATING;
    case ReportReasons::VerbalAbuse: return VERBAL;
    case ReportReasons::LeavingFromGameOrAfk: return AFK;
    case ReportReasons::HateSpeech: return HATE_SPEECH;
    case ReportReasons::OffensiveUsername: return OFFENSIVE_USERNAME;
    case ReportReasons::Other: return OTHER;
    }
    return "Reason not provided.";
}

} // namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases
