/*
 * Gives callers one static query per feature switch, each passing on a field of
 * Edition::Current(). No state is kept and no switch is derived from another, so related answers
 * agree only as far as the edition's own fields do. BoardView, for one, asks IsCompanionApp() to
 * choose which scene elements to show and whether to load the map's pictures.
 */
#pragma once

#include "app/switches/Edition.h"

namespace Corvanta {

/// The game's feature switches of the running edition.
struct ScriptingDefineChecker {
    // Separate from IsCompanionAppEnabled() and IsCompanionAppClientOnMainAppEnabled(): these are
    // three fields, and none implies another here.
    static bool IsCompanionApp() { return Edition::Current().IsCompanionApp; }
    static bool IsSubmissionBuild() { return Edition::Current().IsSubmissionBuild; }
    static bool IsVlwUseController() { return Edition::Current().IsVlwUseController; }
    static bool IsIncludeMobileBackend() { return Edition::Current().IsIncludeMobileBackend; }
    static bool IsIncludeLumora() { return Edition::Current().IsIncludeLumora; }
    static bool IsForceUpdatePopupAllowed() { return Edition::Current().IsForceUpdatePopupAllowed; }
    static bool IsRateAppPopupAllowed() { return Edition::Current().IsRateAppPopupAllowed; }
    // The sense is negative, as in IsCursorDisabled(), IsDisableSteamworks(), IsDisableFTUE() and
    // IsBadWordFilterDisabled(): true means off, so take care with a further negation at the call.
    static bool IsGdprDisabled() { return Edition::Current().IsGdprDisabled; }
    static bool IsCursorDisabled() { return Edition::Current().IsCursorDisabled; }
    static bool IsDisableSteamworks() { return Edition::Current().IsDisableSteamworks; }
    static bool IsFeatureReduced() { return Edition::Current().IsFeatureReduced; }
    static bool IsLoggingEnabled() { return Edition::Current().IsLoggingEnabled; }
    static bool IsLeaderboardFeatureEnabled() { return Edition::Current().IsLeaderboardFeatureEnabled; }
    // Does not look at IsLeaderboardFeatureEnabled(), so a caller that depends on both has to ask
    // both.
    static bool IsLeaderboardScoreSubmissionEnabled() {
        return Edition::Current().IsLeaderboardScoreSubmissionEnabled;
    }
    static bool IsPassAndPlayEnabled() { return Edition::Current().IsPassAndPlayEnabled; }
    static bool IsCompanionAppEnabled() { return Edition::Current().IsCompanionAppEnabled; }
    static bool AllowBoardRotation() { return Edition::Current().AllowBoardRotation; }
    static bool ShowInGameNotifications() { return Edition::Current().ShowInGameNotifications; }
    static bool IsDisableFTUE() { return Edition::Current().IsDisableFTUE; }
    static bool IsExtraVibrations() { return Edition::Current().IsExtraVibrations; }
    static bool IsLivePortraitsAlwaysOn() { return Edition::Current().IsLivePortraitsAlwaysOn; }
    static bool IsBadWordFilterDisabled() { return Edition::Current().IsBadWordFilterDisabled; }
    static bool IsExitAppButtonEnabled() { return Edition::Current().IsExitAppButtonEnabled; }
    static bool IsLogoBasedOnInGameLangSettings() {
        return Edition::Current().IsLogoBasedOnInGameLangSettings;
    }
    static bool IsCompanionAppClientOnMainAppEnabled() {
        return Edition::Current().IsCompanionAppClientOnMainAppEnabled;
    }
};

} // namespace Corvanta
