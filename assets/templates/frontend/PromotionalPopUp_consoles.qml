import QtQuick
import Corvanta

// The consoles use the same screen.
PromotionalPopUp { objectName: "PromotionalPopUp_consoles" }
