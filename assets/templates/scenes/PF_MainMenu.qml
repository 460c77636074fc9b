import QtQuick
import Corvanta

// What lies behind the menus. Like the menus' own backdrop, it keeps the viaduct's foot in view: a window
// wider than the picture, as a phone's is, loses sky and not the train.
Backdrop {
    MainMenuBoat {}
}
