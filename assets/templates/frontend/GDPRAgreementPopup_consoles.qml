import QtQuick
import Corvanta

// The consoles use the same screen.
GDPRAgreementPopup { objectName: "GDPRAgreementPopup_consoles" }
