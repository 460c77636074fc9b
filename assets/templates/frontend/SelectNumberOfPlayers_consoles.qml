import QtQuick
import Corvanta

// The consoles use the same screen.
SelectNumberOfPlayers { objectName: "SelectNumberOfPlayers_consoles" }
