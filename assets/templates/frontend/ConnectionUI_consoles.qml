import QtQuick
import Corvanta

// The consoles use the same screen.
ConnectionUI { objectName: "ConnectionUI_consoles" }
