#pragma once

namespace Corvanta {

/// An edition is a table of switches; all code is compiled once and asks them as it decides.
/// The defaults are those of the companion app.
struct Edition {
    // Features.
    bool IsCompanionApp = true;    ///< The phone edition, which joins a host's game by room code.
    bool IsSubmissionBuild = true; ///< A build for players: live services, no developer tools.
    bool IsVlwUseController =
        false; ///< The gamepad interface: explicit navigation, prompts, a selection cursor.
    bool IsIncludeMobileBackend = false;    ///< The mobile platform's crash reports and analytics.
    bool IsIncludeLumora = true;            ///< The social hub.
    bool IsForceUpdatePopupAllowed = false; ///< Despite its name, skips the version check.
    bool IsRateAppPopupAllowed = false;
    bool IsGdprDisabled = false; ///< The age check and the terms count as passed.
    bool IsCursorDisabled = false;
    bool IsDisableSteamworks = true;
    bool IsFeatureReduced = false; ///< Only the base map; no hub, saved games or friends.
    bool IsLoggingEnabled = false; ///< The log and the debug tools.
    bool IsLeaderboardFeatureEnabled = false;
    bool IsLeaderboardScoreSubmissionEnabled = false;
    bool IsPassAndPlayEnabled = false;
    bool IsCompanionAppEnabled = false; ///< This edition can host phones.
    bool AllowBoardRotation = false;
    bool ShowInGameNotifications = false;
    bool IsDisableFTUE = true; ///< No tutorials.
    bool IsExtraVibrations = false;
    bool IsLivePortraitsAlwaysOn = false;
    bool IsBadWordFilterDisabled = false;
    bool IsExitAppButtonEnabled = false;
    bool IsLogoBasedOnInGameLangSettings = false;
    bool IsCompanionAppClientOnMainAppEnabled = false;

    // The platform.
    bool IsAndroid = true;
    bool IsMobile = true;
    bool IsIos = false;
    bool IsConsole = false;
    bool IsPs = false;
    bool IsPs4 = false;
    bool IsPs5 = false;
    bool IsPsOrGameCore = false;
    bool IsGameCoreEnabled = false;
    bool IsSwitch = false;
    bool IsStandalone = false;
    bool IsWebGL = false;
    bool IsEditor = false;

    // The hub.
    bool IsLumoraConsoleSupportAvailable = true;
    bool IsTargetingConsolePlatform = false;
    bool IsControllerEnabled = false;
    bool ArePushNotificationsEnabled = false;

    static Edition Companion() { return {}; }
    static Edition Desktop();
    static Edition Controller();

    /// The same edition with logging and the developer tools.
    Edition ForDevelopment() const;

    static const Edition& Current();

    /// A program fixes its edition before anything else runs. Only tests change it again.
    static void SetCurrent(const Edition& edition);
};

} // namespace Corvanta
