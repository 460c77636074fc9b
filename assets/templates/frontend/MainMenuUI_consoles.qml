import QtQuick
import Corvanta

// The consoles use the same screen.
MainMenuUI { objectName: "MainMenuUI_consoles" }
