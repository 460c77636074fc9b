import QtQuick
import Corvanta

// The consoles use the same screen.
CompanionAppUI_MainMenu { objectName: "CompanionAppUI_MainMenu_consoles" }
