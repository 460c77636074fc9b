import QtQuick
import Corvanta

// The consoles use the same screen.
RateThisApp { objectName: "RateThisApp_consoles" }
