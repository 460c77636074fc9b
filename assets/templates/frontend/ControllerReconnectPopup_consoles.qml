import QtQuick
import Corvanta

// The consoles use the same screen.
ControllerReconnectPopup { objectName: "ControllerReconnectPopup_consoles" }
