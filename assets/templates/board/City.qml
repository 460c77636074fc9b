import QtQuick
import Corvanta

// A city, a border crossing or a country, around its origin.
Item {
    id: city
    property string kind: "City"
    property real radius: 14
    property bool highlighted: false
    property bool selected: false
    property bool destination: false
    property bool tormun: false
    property bool covered: false // By a pile of souvenirs.
    readonly property bool glowing: highlighted && !selected
    // The glow and the ring lie under the disc, and the dimmer under the cities.
    readonly property bool printable: !highlighted && !selected && !(parent?.dimmed ?? false)

    component Disc: Art {
        property real size

        x: -width / 2
        y: -height / 2
        width: size
        height: size
        sprite: "City_Disc"
    }

    Script { type: "CityNodeView"; property string souvenirPileTemplate: "SouvenirPile" }

    Item { Script { type: "Collider" } }
    Disc { size: 4.4 * city.radius; sprite: "City_Glow"; visible: city.glowing }
    Disc { size: 3.6 * city.radius; sprite: "City_Ring"; visible: city.selected }
    Item {
        visible: !city.covered

        Disc {
            size: (city.tormun ? 2.6 : 2) * city.radius
            sprite: city.tormun ? "City_Tormun" : "City_" + city.kind
            printable: city.printable
        }
        Disc { size: 1.05 * city.radius; tint: Theme.coral; visible: city.destination }
    }
}
