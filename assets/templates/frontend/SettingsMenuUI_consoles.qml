import QtQuick
import Corvanta

// The consoles use the same screen.
SettingsMenuUI { objectName: "SettingsMenuUI_consoles" }
