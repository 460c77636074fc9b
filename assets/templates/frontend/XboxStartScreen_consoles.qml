import QtQuick
import Corvanta

// The consoles use the same screen.
XboxStartScreen { objectName: "XboxStartScreen_consoles" }
