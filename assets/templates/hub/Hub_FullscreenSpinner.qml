import QtQuick
import Corvanta

// Covers the hub while it waits, so that nothing is pressed twice.
Scrim {
    Script { type: "FullscreenSpinner" }

    Spinner { anchors.centerIn: parent; width: 96 }
}
