import QtQuick
import Corvanta

// The consoles use the same screen.
MultiplayerCreateOrJoin { objectName: "MultiplayerCreateOrJoin_consoles" }
