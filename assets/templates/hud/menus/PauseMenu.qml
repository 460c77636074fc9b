import QtQuick
import Corvanta

Item {
    id: pauseMenu
    anchors.fill: parent

    Script {
        type: "PauseMenuView"
        property Item pauseMenuUI: menu
        property Item exitGameUI: exitQuestion
        property Item resignGameUI: resignQuestion
        property Item resolutionUI: resolutionQuestion
        property Item rulebookPopup: rulebook
    }
    Item {
        id: menu
        anchors.fill: parent

        BindingManager {}
        Scrim {
            visible: false

            BindSceneObject { name: "Panel" }
            Dialog {
                width: 1200
                height: footer.parent.y + footer.y + footer.height + 24
                term: "Settings/Text/PauseTitle"
                content: [
                    Column {
                        width: parent.width

                        PauseSwitchRow { name: "Vibration" }
                        PauseSliderRow { name: "Effects"; setting: "SFXVolume" }
                        PauseSliderRow { name: "Music"; setting: "MusicVolume" }
                        PauseCarouselRow { name: "Resolution"; setting: "Display"; valueName: "DisplayResolution" }
                        PauseSwitchRow { name: "Fullscreen"; setting: "FullScreen" }
                        PauseSwitchRow { name: "VSync"; setting: "Vsync" }
                        Row {
                            id: pair
                            readonly property real half: (parent.width - spacing) / 2

                            spacing: 2 * Theme.margin

                            PauseSwitchRow { name: "SimplifiedMap"; width: pair.half }
                            PauseSwitchRow { name: "ShowPlayerInfo"; width: pair.half }
                        }
                        PauseSwitchRow { name: "BatterySavingMode" }
                        PauseCarouselRow { name: "FrameRate"; setting: "FPS"; valueName: "FPS" }
                        PauseCarouselRow { name: "GameSpeed"; setting: "GameSpeed"; valueName: "GameSpeedText" }
                    },
                    Item {
                        id: footer
                        width: parent.width
                        height: Theme.controlHeight + 48

                        Row {
                            spacing: Theme.gap

                            Row {
                                spacing: Theme.gap

                                BindSceneObject { name: "ResignRules" }
                                PauseButton { name: "HowToPlayButton"; term: "Settings/Button/HowToPlay" }
                                PauseButton {
                                    id: resign
                                    name: "ResignButton"
                                    term: "PopUps/Button/Resign"

                                    BindSceneObject { name: "Resign" }
                                }
                            }
                            PauseButton { name: "ReportButton"; term: "Settings/Button/Report"; BindSceneObject { name: "Report" } }
                        }
                        Row {
                            anchors.right: parent.right
                            spacing: Theme.gap

                            PauseButton { name: "ResignButtonBig"; term: "PopUps/Button/Resign" }
                            PauseButton {
                                name: "QuitButton"
                                fields: ({ left: resign, right: resume })

                                BindLocalisedText { name: "QuitButtonText" }
                            }
                            PauseButton { id: resume; name: "ResumeButton"; term: "Settings/Button/Resume"; color: Theme.coral }
                        }
                        Label {
                            anchors.bottom: parent.bottom
                            color: Theme.slate
                            font.pixelSize: Theme.smallSize

                            BindLocalisedText { name: "Version" }
                        }
                        Label {
                            anchors { bottom: parent.bottom; right: parent.right }
                            color: Theme.slate
                            font.pixelSize: Theme.smallSize

                            BindLocalisedText { name: "UserId" }
                            BindSceneObject { name: "UserId" }
                        }
                    }
                ]

                PauseCloseButton {}
            }
        }
        PauseReportPage {}
    }
    PauseQuestion { id: exitQuestion; titleTerm: "PopUps/Text/LeaveGame_Title"; confirmTerm: "PopUps/Button/LeaveGame" }
    PauseQuestion { id: resignQuestion; titleTerm: "PopUps/Text/ResignGame_Title"; confirmTerm: "PopUps/Button/Resign" }
    PauseQuestion { id: resolutionQuestion; titleTerm: "GDPR/Text/AreyouSure"; confirmTerm: "General/Button/Confirm"; cancelTerm: "General/Button/Cancel" }
    Rulebook { id: rulebook }
}
