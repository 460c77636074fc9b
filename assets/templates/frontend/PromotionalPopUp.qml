import QtQuick
import Corvanta

// An announcement that the remote configuration lists: a title, a picture or a text, and a button.
Item {
    objectName: "PromotionalPopUp"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            id: dialog
            heading.rightPadding: 72
            heading.data: BindLocalisedText { name: "Title" }
            content: [
                Picture { width: parent.width; height: 360; fit: Art.Contain; BindSprite { name: "BodyImage" } },
                Label { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "BodyText" } },
                PrimaryButton {
                    anchors.right: parent.right
                    BindButton { name: "ConfirmButton" }
                    BindLocalisedText { name: "ConfirmButtonText" }
                }
            ]

            Art {
                anchors { fill: parent; margins: -40 }
                sprite: "Icon_Star"
                tint: Theme.brass
                opacity: 0.25
                visible: false
                BindSceneObject { name: "Fireworks" }
            }
            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.inkLight
                BindButton { name: "CloseButton" }
            }
        }
    }
}
