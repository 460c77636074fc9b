import QtQuick
import Corvanta

// What lies behind the menus.
Art {
    sprite: "Backdrop_Viaduct"
    fit: Art.Cover
    MainMenuBoat {}
}
