import QtQuick
import Corvanta

// The local player's tickets. It is narrow enough to leave every city in sight. On a screen held upright
// it folds away over the board, between the row of decks and the hand, and its bar is wide enough for a
// finger.
Item {
    id: drawer
    // The `TicketPile` on the HUD.
    property Item topOfHand
    // Where kept tickets gather as they fly to the pile.
    property Item landing
    readonly property bool isUpright: parent.height > parent.width
    readonly property real uprightWidth: 316
    // In a timed game the drawer starts under the clock, which keeps the top left corner.
    property bool isBelowTimer: false

    component Group: Column {
        id: group
        property string bindingId

        width: parent.width
        spacing: 14

        BindSceneObject { name: group.bindingId }
    }
    component Prompt: Label {
        id: prompt
        property string bindingId

        width: 240
        color: Theme.paper
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallSize

        BindLocalisedText { name: prompt.bindingId }
        BindSceneObject { name: prompt.bindingId }
    }
    component Header: Item {
        id: header
        property string bindingId
        property string countId
        property string term

        width: 240
        height: 32

        BindSceneObject { name: header.bindingId }
        Label { x: 6; height: parent.height; color: Theme.mist; font.pixelSize: Theme.smallSize; term: header.term }
        Title { anchors { right: parent.right; rightMargin: 6 } height: parent.height; color: Theme.brass; font.pixelSize: Theme.bodySize; BindText { name: header.countId } }
    }
    component Rule: Divider {
        id: rule
        property string bindingId

        width: 240
        color: Theme.inkLight

        BindSceneObject { name: rule.bindingId }
    }

    // It ends above the local player's corner, which stays in sight with the pile that kept tickets fly to.
    anchors { left: parent.left; top: parent.top; topMargin: isUpright ? 228 : isBelowTimer ? 108 : 0; bottom: parent.bottom; bottomMargin: isUpright ? 400 : 148 }
    width: isUpright ? uprightWidth : 280

    BindingManager {}
    Script {
        type: "DestinationCardsHandView"
        property Item sidebar: sidebar
        property Item destinationCardHand: drawer.topOfHand
        property Item discardTransform: drawer.landing
        property var animationCurve: [[0, 0], [0.4, 0.8], [1, 1]]
        property var closePosition: [-304, 0]
        property var halfClosePosition: [-292, 0]
        // Upright, a choice folded aside leaves no part of the drawer on the screen, only the button that
        // opens it again.
        property var uprightHalfClosePosition: [-drawer.uprightWidth - 8, 0]
        property var companionAppOpenPosition: [0, 0]
        property var highlightColours: Object.entries(Theme.pinColours).map(([name, colour]) => ({ pinColour: name, colour: colour }))
    }

    Item {
        width: drawer.width
        height: drawer.height

        BindSceneObject { name: "Panel" }
        Item {
            id: sidebar
            width: drawer.width
            height: drawer.height

            Rectangle {
                anchors.fill: parent
                color: Theme.ink

                BindSceneObject { name: "CardsPanel" }
                Rectangle { x: parent.width; width: 5; height: parent.height; color: Theme.shadow }
                Heading { x: 20; y: 16; height: 56; color: Theme.paper; term: "In-Game/Text/TicketDrawerTitle" }
                IconButton {
                    x: drawer.width - 72
                    y: 16
                    width: 56
                    color: Theme.inkLight
                    icon: "Left"

                    BindButton { name: "CloseButton" }
                    BindSceneObject { name: "CloseButton" }
                }
                ScrollList {
                    // While tickets are chosen, the HUD's confirm button lies over the drawer's foot.
                    anchors { fill: parent; leftMargin: 6; topMargin: 84; bottomMargin: choosing.visible || choosingLong.visible ? 96 : 8 }
                    barThickness: drawer.isUpright ? Theme.smallestTarget : 20

                    BindSceneObject { name: "ScrollView" }
                    content: Column {
                        width: parent.width
                        spacing: 14

                        Prompt { id: choosingLong; bindingId: "SelectionLongRouteTicketText" }
                        Group { bindingId: "SelectionLongTicketsGroup" }
                        Prompt { id: choosing; bindingId: "SelectionTicketText" }
                        Group { bindingId: "SelectionTicketsGroup" }
                        Rule { bindingId: "SelectionDivider" }
                        Header { bindingId: "IncompleteTicketsPanel"; countId: "IncompleteTicketsCount"; term: "In-Game/Text/TicketsToDo" }
                        Group { bindingId: "IncompleteTicketsGroup" }
                        Rule { bindingId: "IncompleteCompleteDivider" }
                        Header { bindingId: "CompleteTicketsPanel"; countId: "CompleteTicketsCount"; term: "In-Game/Text/TicketsDone" }
                        Group { bindingId: "CompleteTicketsGroup" }
                        Header { bindingId: "SouvenirsLabel"; countId: "SouvenirsCount"; term: "In-Game/Text/SouvenirsCollected" }
                        SouvenirCollection { BindSceneObject { name: "SouvenirCollection" } }
                    }
                }
            }
            IconButton {
                x: drawer.width + 32
                y: drawer.height - 172
                width: 72
                color: Theme.brass
                icon: "Right"
                visible: false

                BindButton { name: "OpenButton" }
                BindSceneObject { name: "OpenButton" }
            }
        }
    }
}
