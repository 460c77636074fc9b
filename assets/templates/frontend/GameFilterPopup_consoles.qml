import QtQuick
import Corvanta

// The consoles use the same popup.
GameFilterPopup { objectName: "GameFilterPopup_consoles" }
