import QtQuick
import Corvanta

// How long the season has left, or that it is in its break; for the Hall of Fame, the time to the next
// reset. Code shows one line and one trophy.
Row {
    property color textColour: Theme.paper
    property color quietColour: Theme.mist

    height: 48
    spacing: 12

    Item {
        width: 40; height: 40; y: 4
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Trophy"; tint: Theme.brass; BindSceneObject { name: "TrophyStandard" } }
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Clock"; tint: Theme.coral; BindSceneObject { name: "TrophyWarning" } }
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Warning"; tint: Theme.mist; BindSceneObject { name: "TrophyStop" } }
    }
    Label { height: 48; visible: false; color: textColour; term: "Leaderboards/Text/Season/EndsIn"; BindSceneObject { name: "SeasonEndsIn" } }
    Label { height: 48; visible: false; color: textColour; term: "Leaderboards/Text/Season/HallOfFameIn"; BindSceneObject { name: "SeasonStatusHoF" } }
    Label { height: 48; visible: false; color: textColour; term: "Leaderboards/Text/Season/Break"; BindSceneObject { name: "SeasonDownTime" } }
    Label { height: 48; visible: false; color: quietColour; term: "Leaderboards/Text/Season/Ended"; BindSceneObject { name: "CurrentSeasonEnded" } }
    Row {
        height: 48
        visible: false
        BindSceneObject { name: "SeasonEndsContainer" }
        Title {
            height: 48; visible: false; font.pixelSize: Theme.bodySize; color: Theme.brass
            term: "Leaderboards/Text/Season/DaysHours"
            BindSceneObject { name: "CurrentSeasonEndsDaysHours" }
            BindLocalisedText { name: "CurrentSeasonEndsDaysHours" }
        }
        Title {
            height: 48; visible: false; font.pixelSize: Theme.bodySize; color: Theme.brass
            term: "Leaderboards/Text/Season/HoursMinutes"
            BindSceneObject { name: "CurrentSeasonEndsHoursMinutes" }
            BindLocalisedText { name: "CurrentSeasonEndsHoursMinutes" }
        }
    }
}
