import QtQuick
import Corvanta

// The consoles use the same screen.
CompanionAppUI_Intro { objectName: "CompanionAppUI_Intro_consoles" }
