import QtQuick
import Corvanta

// The consoles use the same screen.
LumoraUpsellPopup { objectName: "LumoraUpsellPopup_consoles" }
