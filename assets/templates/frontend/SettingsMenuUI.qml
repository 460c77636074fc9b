import QtQuick
import Corvanta

// The settings, in three panels under their tabs, with the links and the player's id below.
Item {
    objectName: "SettingsMenuUI"
    anchors.fill: parent

    BindingManager { absent: ["CrossplayToggle"] }
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            width: 1240
            term: "Settings/Text/Title"
            content: [
                Row {
                    spacing: Theme.gap
                    SettingsTab { name: "GeneralTab"; term: "Settings/Button/General" }
                    SettingsTab { name: "AudioTab"; term: "Settings/Button/Audio" }
                    SettingsTab { name: "DisplayTab"; term: "Settings/Button/Display" }
                },
                Item {
                    width: parent.width
                    height: 476

                    Column {
                        width: parent.width
                        BindSceneObject { name: "GeneralSettings" }

                        SettingsChoiceRow { name: "LanguageRow"; setting: "Language" }
                        Column { width: parent.width; BindSceneObject { name: "GameSpeedSection" }
                            SettingsChoiceRow { name: "GameSpeedRow"; setting: "GameSpeed" } }
                        Column { width: parent.width; BindSceneObject { name: "VibrationSection" }
                            PauseSwitchRow { name: "Vibration" } }
                        Column { width: parent.width; visible: false; BindSceneObject { name: "BatterySavingSection" }
                            PauseSwitchRow { name: "BatterySavingMode" } }
                        Column { width: parent.width; BindSceneObject { name: "ShowPlayerInfoSelection" }
                            PauseSwitchRow { name: "ShowPlayerInfo" } }
                        Column { width: parent.width; BindSceneObject { name: "SimplifiedMapSection" }
                            PauseSwitchRow { name: "SimplifiedMap" } }
                        Column { width: parent.width; visible: false; BindSceneObject { name: "CrossplaySection" }
                            PauseSwitchRow { name: "Crossplay" } }
                    }
                    Column {
                        width: parent.width
                        visible: false
                        BindSceneObject { name: "AudioSettings" }

                        PauseSliderRow { name: "Effects"; setting: "SFXVolume" }
                        Column { width: parent.width; BindSceneObject { name: "MusicSection" }
                            PauseSliderRow { name: "Music"; setting: "MusicVolume" } }
                    }
                    Column {
                        width: parent.width
                        visible: false
                        BindSceneObject { name: "DisplaySettings" }

                        PauseCarouselRow { name: "Resolution"; setting: "Display"; valueName: "DisplayResolution" }
                        PauseSwitchRow { name: "Fullscreen"; setting: "FullScreen" }
                        PauseSwitchRow { name: "VSync"; setting: "Vsync" }
                        PauseCarouselRow { name: "FrameRate"; setting: "FPS"; valueName: "FrameRate" }
                    }
                },
                Item {
                    width: parent.width
                    height: links.height + 40

                    // On a narrow screen the buttons wrap onto a second line.
                    Flow {
                        id: links
                        width: parent.width
                        spacing: Theme.gap
                        Button { term: "Settings/Button/HowToPlay"; icon: "Help"; BindButton { name: "HowToPlayButton" } }
                        Button { term: "Settings/Button/TermsOfUse"; BindButton { name: "EULABUtton" } }
                        Button { term: "Settings/Button/PrivacyPolicy"; BindButton { name: "PrivacyPolicyButton" } }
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
}
