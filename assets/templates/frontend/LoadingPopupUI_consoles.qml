import QtQuick
import Corvanta

// The consoles use the same screen.
LoadingPopupUI { objectName: "LoadingPopupUI_consoles" }
