import QtQuick
import Corvanta

// The consoles use the same screen.
ConfirmGameSetup { objectName: "ConfirmGameSetup_consoles" }
