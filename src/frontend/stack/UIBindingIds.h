#pragma once

namespace Corvanta {

/// Binding ids that several screens share. Each is spelled as its name, but for the four that the
/// templates have always spelled otherwise. The settings menu holds those from `EULAButton` to
/// `DisplayTab`, the play menu those from `SinglePlayerButton` to `LocalButtonContainer`; nothing reads
/// that while the game runs, so the sections below say it for the people who build the templates.
namespace UIBindingIds {

inline constexpr const char* Panel = "Panel";
inline constexpr const char* BackButton = "BackButton";
inline constexpr const char* ConfirmButton = "ConfirmButton";
inline constexpr const char* RulesButton = "RulesButton";
inline constexpr const char* CancelButton = "CancelButton";
inline constexpr const char* TitleText = "TitleText";
inline constexpr const char* QrCodeController = "QrCodeController";

// The settings menu's.
inline constexpr const char* EULAButton = "EULABUtton";
inline constexpr const char* PrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr const char* EngineDataPrivacyPolicyButton = "EngineDataPrivacyPolicyButton";
inline constexpr const char* ReviewDataConsentButton = "ReviewDataConsentButton";
inline constexpr const char* HowToPlayButton = "HowToPlayButton";
inline constexpr const char* LanguageLeftButton = "LanguageLeftButton";
inline constexpr const char* LanguageRightButton = "LanguageRightButton";
inline constexpr const char* GameSpeedLeftButton = "GameSpeedLeftButton";
inline constexpr const char* GameSpeedRightButton = "GameSpeedRightButton";
inline constexpr const char* DisplayLeftButton = "DisplayLeftButton";
inline constexpr const char* DisplayRightButton = "DisplayRightButton";
inline constexpr const char* MusicVolumeSlider = "MusicVolume";
inline constexpr const char* SFXVolumeSlider = "SFXVolume";
inline constexpr const char* VibrationToggle = "Vibration";
inline constexpr const char* FullScreenToggle = "FullScreenToggle";
inline constexpr const char* GeneralTab = "GeneralTab";
inline constexpr const char* AudioTab = "AudioTab";
inline constexpr const char* DisplayTab = "DisplayTab";

// The play menu's.
inline constexpr const char* SinglePlayerButton = "SinglePlayerButton";
inline constexpr const char* OnlineButton = "OnlineButton";
inline constexpr const char* OnlineWithFriendsButton = "OnlineWithFriendsButton";
inline constexpr const char* LongDistanceButton = "LongDistanceButton";
inline constexpr const char* LocalButton = "LocalButton";
inline constexpr const char* LocalButtonContainer = "LocalButtonContainer";

inline constexpr const char* PassAndPlayButtonContainer = "PassAndPlayButtonContainer";
inline constexpr const char* CompanionAppButtonContainer = "CompanionAppButtonContainer";
inline constexpr const char* OnlineWithFriendsButtonContainer = "OnlineWithFriendsButtonContainer";
inline constexpr const char* PassAndPlayButton = "PassAndPlayButton";
inline constexpr const char* CompanionAppButton = "CompanionAppButton";
inline constexpr const char* SubcontainerTextParent = "SubcontainerTextParent";
inline constexpr const char* SubcontainerText = "SubcontainerText";
inline constexpr const char* OpenButton = "OpenButton";
inline constexpr const char* CloseButton = "CloseButton";
inline constexpr const char* AiPersonalityDropdown = "AiPersonalityDropdown";
inline constexpr const char* CompanionAppQRCodePrompt = "CompanionAppQRCodePrompt";

} // namespace UIBindingIds
} // namespace Corvanta
