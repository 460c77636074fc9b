import QtQuick
import Corvanta

// A ticket's pin, stuck in its origin. The pins of one city fan out in two rings, so that no heads touch, and
// lean away from the city's name.
Item {
    id: pin
    property string shape: "Circle"
    property string colour: "Red"
    property int slot: 0
    property bool flagged: false
    property real heading: 0 // Away from the city's name.
    property real aside: 0 // Turned further, where another city's name lies in the way.
    readonly property real lean: heading + aside + [0, 42, -42, 84, -84, 21, -21, 63, -63, 105, -105, 126, -126][slot]
    readonly property real reach: slot < 5 || slot > 10 ? 52 : 82

    z: -reach

    Script { type: "MapPinView" }

    Item {
        id: stem
        objectName: "Stem"
        // Never by exactly half a turn: the software renderer draws a small rounded rectangle turned so from
        // outside its corners' pixels, and the program crashes. A hundredth of a degree more is not seen.
        rotation: Math.abs(pin.lean % 360) === 180 ? pin.lean + 0.01 : pin.lean

        Rectangle { x: -2.5; y: -pin.reach; width: 5; height: pin.reach; radius: 2.5; color: Theme.paper; antialiasing: true }
        Rectangle { x: -1.25; y: -pin.reach; width: 2.5; height: pin.reach; color: Theme.ink; antialiasing: true }
        Item {
            objectName: "Head"
            y: -pin.reach
            rotation: -stem.rotation

            // Beyond the head, on the far side from the city and its name.
            Art {
                readonly property real away: pin.lean * Math.PI / 180
                x: 26 * Math.sin(away) - width / 2
                y: -26 * Math.cos(away) - height / 2
                width: 24; height: 24
                sprite: "City_Flag"
                visible: pin.flagged
            }
            Art { anchors.centerIn: parent; width: 30; height: 30; sprite: "City_Disc"; tint: Theme.paper }
            Art { anchors.centerIn: parent; width: 29; height: 29; sprite: "PinShape_" + pin.shape; tint: Theme.pinColours[pin.colour] }
        }
    }
}
