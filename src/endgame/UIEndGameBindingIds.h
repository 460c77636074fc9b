/*
 * Gathers the text ids of the end-of-game widgets as compile-time constants, so that code and
 * layout meet in one place. In the first group the constant and its text are the same word; in the
 * second they differ, so the text, not the constant's name, is what has to match the layout.
 * Renaming a constant is caught by the compiler, but a changed text is not. The strip markers are
 * numbered, so a function builds their ids at run time.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Corvanta {

/// The widgets of the end-of-game strips and screens, which the reveal and the results share.
namespace UIEndGameBindingIds {

// From here to SkipButton the text repeats the constant's name exactly. The views point at string
// literals, which live as long as the program, so they can be kept without copying.
inline constexpr std::string_view PlayerStripCollection = "PlayerStripCollection";
inline constexpr std::string_view PlayerScore = "PlayerScore";
// A separate id from PlayerScore, which is its beginning; ids have to be compared whole.
inline constexpr std::string_view PlayerScoreText = "PlayerScoreText";
inline constexpr std::string_view PlayerColourImage = "PlayerColourImage";
inline constexpr std::string_view CurrentPointSource = "CurrentPointSource";
inline constexpr std::string_view PointSourceImage = "PointSourceImage";
inline constexpr std::string_view PointSourceImageOutAnim = "PointSourceImageOutAnim";
inline constexpr std::string_view PointSourceImageInAnim = "PointSourceImageInAnim";
inline constexpr std::string_view CharacterImage = "CharacterImage";
inline constexpr std::string_view PlayerStations = "PlayerStations";
inline constexpr std::string_view CompletedTicketsGrid = "CompletedTicketsGrid";
inline constexpr std::string_view UncompletedTicketsGrid = "UncompletedTicketsGrid";
inline constexpr std::string_view PlaceChooser = "PlaceChooser";
inline constexpr std::string_view PlaceLocal = "PlaceLocal";
inline constexpr std::string_view PlaceSelected = "PlaceSelected";
inline constexpr std::string_view GlobetrotterBanner = "GlobetrotterBanner";
inline constexpr std::string_view GlobetrotterTickets = "GlobetrotterTickets";
inline constexpr std::string_view GlobetrotterTicketCount = "GlobetrotterTicketCount";
inline constexpr std::string_view MandalaBanner = "MandalaBanner";
inline constexpr std::string_view SouvenirBanner = "SouvenirBanner";
inline constexpr std::string_view EndGameSouvenirCollection = "EndGameSouvenirCollection";
inline constexpr std::string_view PlayerButton = "PlayerButton";
inline constexpr std::string_view SkipButton = "SkipButton";

// From here on the text differs from the constant's name, often by dropping the Player or Victory
// prefix or the Text suffix. Search the layout for the quoted text.
inline constexpr std::string_view PlayerPlaceText = "PlaceText";
inline constexpr std::string_view PlayerNameText = "PlayerName";
inline constexpr std::string_view PlayerScoreChangeText = "ScoreChange";
inline constexpr std::string_view PieceCountText = "PieceCount";
inline constexpr std::string_view PointSourceNameText = "PointSourceName";
inline constexpr std::string_view PlayerTrainsText = "PlayerTrains";
// Holds the same text as PlayerStations above, so the two constants compare equal and cannot serve
// as separate keys in one map.
inline constexpr std::string_view PlayerStationsText = "PlayerStations";
inline constexpr std::string_view CompletedTicketsCountText = "CompletedTicketsCount";
inline constexpr std::string_view UncompletedTicketsCountText = "UncompletedTicketsCount";
inline constexpr std::string_view PlayerSelection = "Selection";
inline constexpr std::string_view PlayerStripBackground = "Background";
// Begins with the whole text of PlayerStripBackground, so a search by prefix for "Background"
// would find this one too.
inline constexpr std::string_view LocalPlayerBackground = "BackgroundPlayer";
inline constexpr std::string_view PlayerTrophyImage = "TrophyImage";
inline constexpr std::string_view PlayerTrainImage = "TrainImage";
inline constexpr std::string_view PlayerLocomotiveImage = "LocomotiveImage";
inline constexpr std::string_view PlayerCarriageImage = "CarriageImage";
inline constexpr std::string_view PlaceBackgroundDefault = "PlaceDefault";
// Here "Change" is missing from the text, although PlayerScoreChangeText keeps it.
inline constexpr std::string_view PlayerScoreChangeBackground = "ScoreBackground";
inline constexpr std::string_view PlayerLongestRouteTicketContainer = "LongestRouteTicketContainer";
inline constexpr std::string_view PlayerLongestRouteTicketImage = "LongestRouteTicketImage";
inline constexpr std::string_view PlayerExplorerTicketContainer = "ExplorerTicketContainer";
// The text says Bonus where the constant and its container say Ticket, so it cannot be worked out
// from the neighbouring ids.
inline constexpr std::string_view PlayerExplorerTicketImage = "ExplorerBonusImage";
inline constexpr std::string_view PlayerGlobetrotterBonusContainer = "GlobetrotterBonusContainer";
inline constexpr std::string_view PlayerGlobetrotterTicketImage = "GlobetrotterTicketImage";
inline constexpr std::string_view PlayerMandalaBonusContainer = "MandalaBonusContainer";
inline constexpr std::string_view PlayerMandalaBonusImage = "MandalaBonusImage";
inline constexpr std::string_view PlayerMandalaCountText = "MandalaTicketCount";
// Shares only "Mandala" and "Text" with its constant, and is a different id from the count text in
// PlayerMandalaCountText.
inline constexpr std::string_view MandalaHeaderBonusText = "MandalaAnimCountText";
inline constexpr std::string_view PlayerSouvenirCountContainer = "SouvenirCountContainer";
inline constexpr std::string_view PlayerSouvenirCountImage = "SouvenirCountImage";
inline constexpr std::string_view PlayerSouvenirCountText = "SouvenirCount";
inline constexpr std::string_view VictoryRematchButton = "RematchButton";
inline constexpr std::string_view VictoryMainMenuButton = "MenuButton";
inline constexpr std::string_view VictoryMapButton = "MapButton";
inline constexpr std::string_view VictoryMapButtonImage = "MapButtonImage";
// Differs from VictoryMapButton by the "Back" in the middle, which is easy to misread when wiring
// the two.
inline constexpr std::string_view VictoryMapBackButton = "MapBackButton";
inline constexpr std::string_view VictoryContinueButton = "ContinueButton";
inline constexpr std::string_view VictoryContinueToRankingButton = "ContinueToRankingButton";

/// The marker of the strip at that place, from 0.
inline std::string PlayerStripPosition(int stripIndex) {
    // Place 0 gives "StripPosition0" and place 3 gives "StripPosition3". The number is neither
    // padded nor checked, so -1 would give "StripPosition-1"; the caller keeps it within the
    // strips that exist. It returns an owning string because the text is made on each call, so a
    // view of it must not outlive the result.
    return fmt::format("StripPosition{0}", stripIndex);
}

} // namespace UIEndGameBindingIds

} // namespace Corvanta
