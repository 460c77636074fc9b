import QtQuick
import Corvanta

// The consoles use the same screen.
SelectMapUI { objectName: "SelectMapUI_consoles" }
