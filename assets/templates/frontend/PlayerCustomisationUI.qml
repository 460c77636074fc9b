import QtQuick
import Corvanta

// A player's look: the preview on the left, the four kinds of choice on the right; on a phone held upright,
// the preview above the choices.
Item {
    id: screen
    objectName: "PlayerCustomisationUI"
    anchors.fill: parent

    readonly property bool upright: height > width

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

    // The choices of one tab, in a strip that scrolls sideways; upright, in rows that scroll up. Either way
    // it takes as many whole cards as its room holds, so that none shows cut at its edge until it scrolls.
    component Choices: ScrollList {
        id: choices
        property string panelName
        property string collectionName
        property int columns: 0
        property bool upright: false

        /// A card (PlayerCustomisationItem) and the gap after it.
        readonly property size cell: Qt.size(168 + Theme.gap, 216 + Theme.gap)
        function wholeCells(room: real, cellLength: real): int {
            return Math.max(1, Math.floor((room - 2 * padding + Theme.gap) / cellLength))
        }
        function lengthOf(cells: int, cellLength: real): real {
            return 2 * padding + cells * cellLength - Theme.gap
        }

        horizontal: !upright
        barThickness: Theme.smallestTarget
        visible: false
        width: upright ? parent.width : Math.min(parent.width, lengthOf(wholeCells(parent.width, cell.width), cell.width))
        height: upright ? Math.min(parent.height, lengthOf(wholeCells(parent.height, cell.height), cell.height))
                        : parent.height
        BindSceneObject { name: choices.panelName }

        content: Grid {
            x: choices.upright ? Math.max(0, (parent.width - width) / 2) : 0
            columns: choices.upright ? choices.wholeCells(choices.width - choices.barThickness, choices.cell.width)
                                     : choices.columns > 0 ? choices.columns : 99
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
            width: screen.upright ? parent.width - 2 * Theme.margin : Math.min(520, parent.width * 0.36)
            // Upright, only as tall as the look and the name's field under it.
            height: screen.upright ? look.height + 2 * Theme.padding + (editName.visible ? 2 * nameRoom : 0)
                                   : parent.height - y - Theme.margin
            readonly property real nameRoom: 48

            Badge {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                term: "Customisation/Text/Computer"
                color: Theme.brass
                visible: false
                BindSceneObject { name: "BotIndicator" }
            }
            // The look, centred in the room that the name leaves: the portrait above the train, or beside it
            // upright.
            Grid {
                id: look
                anchors {
                    horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter
                    verticalCenterOffset: screen.upright && !editName.visible ? 0 : -preview.nameRoom
                }
                columns: screen.upright ? 2 : 1
                spacing: Theme.gap
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter
                readonly property real across: preview.width - 2 * Theme.padding

                Item {
                    id: portrait
                    width: screen.upright ? Math.min(240, look.across * 0.45)
                                          : Math.min(look.across, preview.height * 0.45)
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
                    spacing: Theme.gap
                    readonly property real size: Math.min(200, ((screen.upright ? look.across - portrait.width - look.spacing
                                                                                : look.across) - spacing) / 2)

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
                id: editName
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
            x: screen.upright ? Theme.margin : preview.x + preview.width + Theme.margin
            y: screen.upright ? preview.y + preview.height + Theme.padding : preview.y
            width: parent.width - x - Theme.margin
            height: parent.height - y - Theme.margin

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

                Choices { upright: screen.upright; panelName: "ColorsPanel"; collectionName: "ColorsCollection"; columns: 4; BindSceneObject { name: "ScrollRect_Colour" } }
                Choices { upright: screen.upright; panelName: "CharactersPanel"; collectionName: "CharactersCollection"; BindSceneObject { name: "ScrollRect_Character" } }
                Choices { upright: screen.upright; panelName: "LocomotivesPanel"; collectionName: "LocomotivesCollection"; BindSceneObject { name: "ScrollRect_Locomotive" } }
                Choices { upright: screen.upright; panelName: "CarriagesPanel"; collectionName: "CarriagesCollection"; BindSceneObject { name: "ScrollRect_Carriage" } }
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
