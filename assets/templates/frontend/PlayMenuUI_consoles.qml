import QtQuick
import Corvanta

// The consoles use the same screen.
PlayMenuUI { objectName: "PlayMenuUI_consoles" }
