import QtQuick
import Corvanta

// The consoles use the same screen.
GameBrowserUI { objectName: "GameBrowserUI_consoles" }
