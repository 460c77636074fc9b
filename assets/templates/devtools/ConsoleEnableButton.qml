import QtQuick
import Corvanta

// An invisible press area at the top middle of the screen that opens the developer console, where no
// other control lies beneath it.
Item {
    objectName: "ConsoleEnableButton"
    z: 999

    Script { type: "ConsoleEnableViaButton" }
}
