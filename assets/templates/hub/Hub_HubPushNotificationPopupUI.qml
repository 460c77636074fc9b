import QtQuick
import Corvanta

// The question whether the hub may send notifications, and whether to stop them: the hub's message box,
// as a view of its own, so that asking leaves any other popup of the hub open.
Item {
    anchors.fill: parent

    Script { type: "HubPushNotificationPopupUI" }
    BindingManager {}
    HubButtonPopup {}
}
