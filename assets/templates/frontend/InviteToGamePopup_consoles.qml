import QtQuick
import Corvanta

// The consoles use the same screen.
InviteToGamePopup { objectName: "InviteToGamePopup_consoles" }
