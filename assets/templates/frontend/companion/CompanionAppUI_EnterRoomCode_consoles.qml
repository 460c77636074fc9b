import QtQuick
import Corvanta

// The consoles use the same screen.
CompanionAppUI_EnterRoomCode { objectName: "CompanionAppUI_EnterRoomCode_consoles" }
