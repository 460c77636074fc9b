import QtQuick
import Corvanta

// A player's look: the preview on the left, the four kinds of choice on the right.
Item {
    objectName: "PlayerCustomisationUI"
    anchors.fill: parent

    /// Room kept below the confirm button, for the button hints that a gamepad shows in that corner.
    readonly property real hintsRoom: 64 + Theme.gap

    BindingManager {}

    component TabButton: Control {
        id: tab
        property string term
        property string stateName
        property string iconName

        widget: "Button"
        implicitWidth: Math.ceil(caption.implicitWidth) + 2 * 28
        implicitHeight: 64

        ButtonFace { control: tab; color: Theme.paper; radius: height / 2 }
        Rectangle {
            id: selected
            anchors.fill: parent
            radius: height / 2
            color: Theme.sea
            visible: false
            BindSceneObject { name: tab.stateName }
        }
        Label {
            id: caption
            anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
            term: tab.term
            horizontalAlignment: Text.AlignHCenter
            color: selected.visible ? Theme.paper : Theme.ink
            font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
        }
        Rectangle {
            x: parent.width - width / 2 - 10
            y: -height / 2 + 10
            width: 24; height: 24; radius: 12
            color: Theme.coral
            border { width: 3; color: Theme.paper }
            visible: false
            BindSceneObject { name: tab.iconName }
        }
    }

    // The choices of one tab, in a strip that scrolls sideways.
    component Choices: ScrollList {
        id: choices
        property string panelName
        property string collectionName
        property int columns: 0

        horizontal: true
        barThickness: Theme.smallestTarget
        visible: false
        BindSceneObject { name: choices.panelName }

        content: Grid {
            columns: choices.columns > 0 ? choices.columns : 99
            spacing: Theme.gap

            BindCollection { name: choices.collectionName; row: "PlayerCustomisationItem" }
        }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        // The screen it was opened from goes on underneath, unseen.
        Rectangle { anchors.fill: parent; color: Theme.ink }

        IconButton {
            id: back
            x: Theme.margin
            y: 40
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "Customisation/Text/Title"
            color: Theme.paper
        }

        Panel {
            id: preview
            x: Theme.margin
            y: 136
            width: Math.min(520, parent.width * 0.36)
            height: parent.height - y - Theme.margin

            Badge {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                term: "Customisation/Text/Computer"
                color: Theme.brass
                visible: false
                BindSceneObject { name: "BotIndicator" }
            }
            // The look, centred in the room that the name leaves.
            Column {
                id: look
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -48 }
                spacing: Theme.gap

                Item {
                    id: portrait
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(preview.width - 2 * Theme.padding, preview.height * 0.45)
                    height: width

                    Picture {
                        anchors.fill: parent
                        sprite: "Character_BaseCharacterA_Colour"
                        BindSprite { name: "CharacterPreviewOverlay" }
                        BindImageColour { name: "CharacterPreviewOverlayColour" }
                    }
                    Picture { anchors.fill: parent; sprite: "Character_BaseCharacterA_Base"; BindSprite { name: "CharacterPreview" } }
                }
                Row {
                    id: train
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    readonly property real size: Math.min(200, (preview.width - 2 * Theme.padding - spacing) / 2)

                    Rectangle {
                        width: train.size; height: train.size; radius: width / 2
                        color: Theme.sea
                        Script { type: "Image" }
                        BindImageColour { name: "LocomotivePreviewColour" }
                        Picture { anchors { fill: parent; margins: parent.width / 10 } sprite: "Misc_BaseLocomotiveA_2x"; BindSprite { name: "LocomotivePreview" } }
                    }
                    Rectangle {
                        width: train.size; height: train.size; radius: width / 2
                        color: Theme.sea
                        Script { type: "Image" }
                        BindImageColour { name: "CarriagePreviewColour" }
                        Picture { anchors { fill: parent; margins: parent.width / 10 } sprite: "Misc_BaseCarriageA_2x"; BindSprite { name: "CarriagePreview" } }
                    }
                }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
                spacing: Theme.gap
                visible: false
                BindSceneObject { name: "EditDisplayName" }

                TextField {
                    width: preview.width - 2 * Theme.padding - 64 - Theme.gap
                    characterLimit: 20
                    term: "Customisation/Text/NamePlaceholder"
                    BindInputField { name: "DisplayNameInputField" }
                }
                IconButton { icon: "Edit"; color: Theme.sand; BindButton { name: "EditDisplayNameButton" } }
            }
        }

        Item {
            id: choices
            anchors { left: preview.right; leftMargin: Theme.margin; right: parent.right; rightMargin: Theme.margin }
            y: preview.y
            height: preview.height

            Flow {
                id: tabs
                width: parent.width
                spacing: Theme.gap

                ButtonPrompt { visible: false; action: "PlayerCustomisation_ChangeTabsLeft"; BindSceneObject { name: "ConsoleLeftTrigger" } }
                TabButton { term: "Customisation/Button/Colours"; stateName: "ColorsSelectedState"; iconName: "ColoursNotificationIcon"; BindButton { name: "ColorsTabButton" } }
                TabButton { term: "Customisation/Button/Characters"; stateName: "CharactersSelectedState"; iconName: "CharactersNotificationIcon"; BindButton { name: "CharactersTabButton" } }
                TabButton { term: "Customisation/Button/Locomotives"; stateName: "LocomotivesSelectedState"; iconName: "LocomotivesNotificationIcon"; BindButton { name: "LocomotivesTabButton" } }
                TabButton { term: "Customisation/Button/Carriages"; stateName: "CarriagesSelectedState"; iconName: "CarriagesNotificationIcon"; BindButton { name: "CarriagesTabButton" } }
                ButtonPrompt { visible: false; action: "PlayerCustomisation_ChangeTabsRight"; BindSceneObject { name: "ConsoleRightTrigger" } }
            }
            Item {
                anchors { top: tabs.bottom; topMargin: Theme.padding; bottom: buttons.top; bottomMargin: Theme.padding }
                width: parent.width

                Choices { anchors.fill: parent; panelName: "ColorsPanel"; collectionName: "ColorsCollection"; columns: 4; BindSceneObject { name: "ScrollRect_Colour" } }
                Choices { anchors.fill: parent; panelName: "CharactersPanel"; collectionName: "CharactersCollection"; BindSceneObject { name: "ScrollRect_Character" } }
                Choices { anchors.fill: parent; panelName: "LocomotivesPanel"; collectionName: "LocomotivesCollection"; BindSceneObject { name: "ScrollRect_Locomotive" } }
                Choices { anchors.fill: parent; panelName: "CarriagesPanel"; collectionName: "CarriagesCollection"; BindSceneObject { name: "ScrollRect_Carriage" } }
            }
            Row {
                id: buttons
                anchors { right: parent.right; bottom: parent.bottom; bottomMargin: hintsRoom }
                spacing: 24

                PrimaryButton { term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } }
            }
        }
    }
}
