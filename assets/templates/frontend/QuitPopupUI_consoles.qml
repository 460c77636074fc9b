import QtQuick
import Corvanta

// The consoles use the same screen.
QuitPopupUI { objectName: "QuitPopupUI_consoles" }
