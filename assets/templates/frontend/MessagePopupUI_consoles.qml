import QtQuick
import Corvanta

// The consoles use the same screen.
MessagePopupUI { objectName: "MessagePopupUI_consoles" }
