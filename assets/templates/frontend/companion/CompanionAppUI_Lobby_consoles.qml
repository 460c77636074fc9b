import QtQuick
import Corvanta

// The consoles use the same screen.
CompanionAppUI_Lobby { objectName: "CompanionAppUI_Lobby_consoles" }
