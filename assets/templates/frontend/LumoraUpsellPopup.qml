import QtQuick
import Corvanta

// Invites a player who has finished a few games to open the hub.
Item {
    objectName: "LumoraUpsellPopup"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/Upsell/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Upsell/Body" },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "Menus/Upsell/Later"; BindButton { name: "BackButton" } }
                    PrimaryButton { term: "Menus/Upsell/Open"; BindButton { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
