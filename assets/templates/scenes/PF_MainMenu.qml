import QtQuick
import Corvanta

// What lies behind the menus. Like the menus' own backdrop, it keeps the viaduct's foot in view: a window
// wider than the picture, as a phone's is, loses sky and not the train.
Item {
    anchors.fill: parent

    Backdrop {
        id: scenery
        // Until the screen's class first changes, the view is the template's.
        fieldOfView: defaultFieldOfView
        MainMenuBoat {}
    }
    // The scenery's camera: a near-square screen sees it through a narrower view, so the viaduct keeps its
    // size.
    Script { type: "MainMenuCamZoom"; fields: ({ cam: scenery, defaultCamFoV: 55, fourThreeCamZFoV: 42 }) }
}
