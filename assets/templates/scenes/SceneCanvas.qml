import QtQuick
import Corvanta

// The root of a scene. It fills the window, and all of 1920 by 1080 always fits.
Item {
    Script { type: "PlatformCanvasController"; property bool expands: true }
}
