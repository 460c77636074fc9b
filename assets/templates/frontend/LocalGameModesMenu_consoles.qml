import QtQuick
import Corvanta

// The consoles use the same screen.
LocalGameModesMenu { objectName: "LocalGameModesMenu_consoles" }
