import QtQuick
import Corvanta

// One track of a route. Its slots are added in code.
Item {
    id: track
    property bool highlighted: false
    property bool selected: false
    property bool mandala: false
    property real trackAlpha: 1
    property real selectorOpacity: 1

    z: selected && !mandala ? 3 : highlighted ? 2 : 0

    Script {
        type: "RouteView"
        property Component slotTemplate: Item {
            id: slot
            property string sprite

            Script { type: "Collider" }
            Rectangle {
                anchors { fill: parent; margins: track.selected ? -5 : -2.2 }
                radius: track.selected ? 9 : 5
                color: !track.selected ? Theme.paper : track.mandala ? "#B57BF0" : "#FFC933"
                opacity: track.selected ? track.selectorOpacity : track.trackAlpha
                visible: track.selected || track.highlighted
            }
            // Printed into the map while it keeps still; a halo lies under it, so it is drawn by itself then.
            Art {
                anchors.centerIn: parent
                width: 35
                height: 17
                sprite: slot.sprite
                opacity: track.trackAlpha
                printable: !track.selected && !track.highlighted
            }
        }
    }
}
