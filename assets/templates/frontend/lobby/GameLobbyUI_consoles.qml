import QtQuick
import Corvanta

// The consoles use the same screen.
GameLobbyUI { objectName: "GameLobbyUI_consoles" }
