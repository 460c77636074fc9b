import QtQuick
import Corvanta

// The hub's one message box, which all of the hub shares.
Item {
    anchors.fill: parent

    Script { type: "HubGenericButtonPopupUI" }
    BindingManager {}
    HubButtonPopup {}
}
