import QtQuick
import Corvanta

// One of the white icons, tinted: `Icon { icon: "Close" }`.
Picture {
    property string icon

    width: 32
    height: width
    sprite: icon ? "Icon_" + icon : ""
    tint: Theme.ink
}
