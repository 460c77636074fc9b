import QtQuick
import Corvanta

// The consoles use the same screen.
GDPRAgeGatePopup { objectName: "GDPRAgeGatePopup_consoles" }
