import QtQuick
import Corvanta

// The tutorial and hint popup of a game: one page for each tutorial step or hint, and two buttons whose
// labels the code sets.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "InGameFTUEPopupView" }

    Item {
        id: popup
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }

        // What a page speaks of, on the board: the code sets it where that lies, and the dimming goes round
        // it, so that it stays in sight; without it the whole screen is dimmed. It is all but clear, so that
        // it takes the presses meant for what it shows, as the dimming does elsewhere.
        Rectangle {
            id: hole
            visible: false
            color: "#01000000"
            BindSceneObject { name: "FocusHole" }
        }
        // The dimming round the hole, in four bands that meet on whole units and so never overlap.
        Item {
            id: edges
            anchors.fill: parent
            readonly property real holeTop: hole.visible ? Math.max(0, Math.round(hole.y)) : height
            readonly property real holeBottom: hole.visible ? Math.min(height, Math.round(hole.y + hole.height)) : height
            readonly property real holeLeft: Math.max(0, Math.round(hole.x))
            readonly property real holeRight: Math.min(width, Math.round(hole.x + hole.width))

            Scrim { anchors.fill: undefined; width: parent.width; height: edges.holeTop }
            Scrim { anchors.fill: undefined; y: edges.holeBottom; width: parent.width; height: parent.height - y }
            Scrim {
                visible: hole.visible
                anchors.fill: undefined
                y: edges.holeTop; width: edges.holeLeft; height: edges.holeBottom - edges.holeTop
            }
            Scrim {
                visible: hole.visible
                anchors.fill: undefined
                x: edges.holeRight; y: edges.holeTop; width: parent.width - x; height: edges.holeBottom - edges.holeTop
            }
        }

        // A sheet like a dialog's, whose page brings its own title. The code moves it away from the hole.
        Panel {
            BindSceneObject { name: "Sheet" }
            anchors.centerIn: parent
            width: 800
            height: column.height + 2 * Theme.margin
            scale: Theme.uprightScale(parent, width)

            Column {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: Theme.padding

                Column {
                    width: parent.width

                    BindSceneObjectChooser { name: "FTUEContentChooser" }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_StartGamePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_StartGamePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_StartGamePopup_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_StartGamePopup_3" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_StartGamePopup_4" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_FamiliarRules" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_FamiliarRulesPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_FamiliarRulesPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_FamiliarRulesPopup_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_FamiliarRulesPopup_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_SpecialRoute" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_SpecialRoutePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_SpecialRoutePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_SpecialRoutePopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_Locomotive" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_LocomotivePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_LocomotivePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_LocomotivePopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_Ferries" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_FerriesPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_FerriesPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_FerriesPopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_Globetrotter" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_GlobetrotterPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_GlobetrotterPopup_1" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_Tunnels" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_TunnelsPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_TunnelsPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_TunnelsPopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_CardCombine1" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_CardCombinePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_CardCombinePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_CardCombinePopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Yarrowin_CardCombine2" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Yarrowin_CardCombinePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_CardCombinePopup_3" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Yarrowin_CardCombinePopup_4" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Ostrivel_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Ostrivel_Popup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_Popup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_Popup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Tormuns_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Ostrivel_TormunsPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_TormunsPopup" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Ulbrand_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Ostrivel_UlbrandPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_UlbrandPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_UlbrandPopup_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Ostrivel_UlbrandPopup_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "BrennorPelgarin_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Pelgarin_Popup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Pelgarin_Popup" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "BrennorTormuns_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Pelgarin_TormunsPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Pelgarin_TormunsPopup" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "BrennorUlbrand_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Pelgarin_UlbrandPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Pelgarin_UlbrandPopup" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Dunmarrow_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Dunmarrow_StartGamePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_StartGamePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_StartGamePopup_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_StartGamePopup_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Dunmarrow_PickTickets" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Dunmarrow_PickTicketsPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_PickTicketsPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_PickTicketsPopup_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_PickTicketsPopup_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Dunmarrow_CompleteTickets" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Dunmarrow_CompleteTicketsPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_CompleteTicketsPopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_CompleteTicketsPopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Dunmarrow_Ferries" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Dunmarrow_FerriesPopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Dunmarrow_FerriesPopup" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Eskervale_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Eskervale_StartGamePopup" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_StartGamePopup_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_StartGamePopup_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Eskervale_MountainRoute" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Eskervale_MountainRoute" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_MountainRoute_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_MountainRoute_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Eskervale_ExplorerBonus" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_Eskervale_ExplorerBonus" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_ExplorerBonus_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_Eskervale_ExplorerBonus_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "RQX_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_RQX_StartGame" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_StartGame_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_StartGame_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_StartGame_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "RQX_Souvenirs" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_RQX_Souvenirs" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_Souvenirs_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_Souvenirs_2" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_Souvenirs_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "RQX_LastSouvenirs" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_RQX_LastSouvenirs" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_LastSouvenirs_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_LastSouvenirs_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "RQX_ClaimSouvenirs" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_RQX_ClaimSouvenirs" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_ClaimSouvenirs_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_ClaimSouvenirs_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "RQX_Ferries" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_RQX_FerryRoute" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_RQX_FerryRoute" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Grisvald_StartGame" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_GVQ_StartGame" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_StartGame_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_StartGame_3" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Grisvald_CountryTickets1" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_GVQ_CountryTickets" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_CountryTickets_1" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_CountryTickets_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Grisvald_CountryTickets2" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/HintFTUE_GVQ_CountryTickets" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_CountryTickets_3" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_CountryTickets_4" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Grisvald_Locomotive" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/HintFTUE_GVQ_LocomotivePopup_2" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Eskervale_Ferries" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_EskervaleFerries" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_EskervaleFerries" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "Grisvald_Tunnels" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_GrisvaldTunnels" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_GrisvaldTunnels" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimObjectives" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimObjectives" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimObjectives"; BindLocalisedText { name: "KettrimObjectivesText" } }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimTurnActions" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimTurnActions" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimTurnActions"; BindLocalisedText { name: "KettrimTurnActionsText" } }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimLocomotives" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimLocomotives" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimLocomotives" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimRoutes" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimRoutes" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimRoutes" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimTicketsIncomplete" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimTicketsIncomplete" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimTicketsIncomplete" }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "KettrimTicketsCompleted" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_KettrimTicketsCompleted" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_KettrimTicketsCompleted"; BindLocalisedText { name: "KettrimTicketsCompletedText" } }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "BrennorNewFeatures" }
                        Title { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Title/Tutorial_BrennorNewFeatures" }
                        Label { width: parent.width; wrapMode: Text.Wrap; term: "FTUE/Text/Tutorial_BrennorNewFeatures" }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    // A page with one button has that one as its main action.
                    Button {
                        color: second.visible ? Theme.sand : Theme.coral
                        BindButton { name: "Button1" }
                        BindLocalisedText { name: "Button1Label" }
                    }
                    PrimaryButton { id: second; BindButton { name: "Button2" } BindLocalisedText { name: "Button2Label" } }
                }
            }
        }
    }
}
