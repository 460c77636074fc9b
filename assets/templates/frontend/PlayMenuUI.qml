import QtQuick
import Corvanta

// The ways to play, as a row of cards over the viaduct.
Item {
    objectName: "PlayMenuUI"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            id: back
            x: Theme.margin
            y: Theme.margin
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
            BindSceneObject { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "GameModes/Text/Title"
            color: Theme.paper
            font.pixelSize: 64
        }

        Row {
            id: cards
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            spacing: Theme.padding

            PlayModeCard {
                name: "SinglePlayerButton"
                icon: "Icon_Person"
                titleTerm: "GameModes/Button/SinglePlayer"
                bodyTerm: "GameModes/Text/SinglePlayer"
                color: Theme.coral
            }
            PlayModeCard {
                name: "OnlineButton"
                icon: "Icon_Globe"
                titleTerm: "GameModes/Button/Online"
                bodyTerm: "GameModes/Text/Online"
            }
            // The information button rides on the card, so that it hides with it.
            PlayModeCard {
                name: "LongDistanceButton"
                icon: "Icon_Clock"
                titleTerm: "GameModes/Button/LongDistance"
                bodyTerm: "GameModes/Text/LongDistance"

                IconButton {
                    anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                    icon: "Info"
                    color: Theme.sand
                    BindButton { name: "LongDistanceInfoButton" }
                }
            }
            Item {
                width: 380
                height: 440
                BindSceneObject { name: "OnlineWithFriendsButtonContainer" }
                PlayModeCard {
                    name: "OnlineWithFriendsButton"
                    icon: "Icon_People"
                    titleTerm: "GameModes/Button/OnlineWithFriends"
                    bodyTerm: "GameModes/Text/OnlineWithFriends"
                }
            }
            Item {
                width: 380
                height: 440
                visible: false
                BindSceneObject { name: "LocalButtonContainer" }
                PlayModeCard {
                    name: "LocalButton"
                    icon: "Icon_People"
                    titleTerm: "GameModes/Button/Local"
                    bodyTerm: "GameModes/Text/Local"
                }
            }
            Item {
                width: 380
                height: 440
                visible: false
                BindSceneObject { name: "PassAndPlayButtonContainer" }
                PlayModeCard {
                    name: "PassAndPlayButton"
                    icon: "Icon_People"
                    titleTerm: "GameModes/Button/PassAndPlay"
                    bodyTerm: "GameModes/Text/PassAndPlay"
                }
            }
            Item {
                width: 380
                height: 440
                visible: false
                BindSceneObject { name: "CompanionAppButtonContainer" }
                PlayModeCard {
                    name: "CompanionAppButton"
                    icon: "Icon_Phone"
                    titleTerm: "GameModes/Button/CompanionApp"
                    bodyTerm: "GameModes/Text/CompanionApp"
                }
            }
        }
    }
}
