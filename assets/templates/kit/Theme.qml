pragma Singleton
import QtQuick

// A travel poster: flat shapes, warm paper, deep ink and one coral accent. Sizes are canvas units.
QtObject {
    readonly property color ink: "#1B2A3A"
    readonly property color paper: "#FBF4E4"
    readonly property color sand: "#EFDDB2"
    readonly property color sea: "#2B6777"
    readonly property color coral: "#E4572E"
    readonly property color brass: "#E9B44C"
    readonly property color mist: "#9FB4C2"

    readonly property color inkLight: "#2D4157" // Rows and wells on ink.
    readonly property color slate: "#55667A" // Quiet text on paper, where mist would be too faint.
    readonly property color field: "#FFFDF7"
    readonly property color rule: "#CDBB92"
    readonly property color success: "#2F7D4F"
    readonly property color danger: "#B3321A"
    readonly property color disabled: "#D5D5CE"
    readonly property color shadow: "#47101A26"
    readonly property color scrim: "#B3101A26"
    readonly property var pinColours: ({
        Turquoise: "#17B3AC", Pink: "#E87BB4", Green: "#4CAF50", Yellow: "#F2D230", Blue: "#4A9BE8",
        DarkOrange: "#B8571B", Red: "#D6332C", DarkBlue: "#3A55C4", Orange: "#F5942E", Purple: "#8E55D1"
    })

    readonly property string titleFont: "Roboto Slab"
    readonly property string bodyFont: "Inter"
    readonly property int displaySize: 96
    readonly property int titleSize: 48
    readonly property int headingSize: 32
    readonly property int buttonSize: 28
    readonly property int bodySize: 24
    readonly property int smallSize: 20

    readonly property int gap: 16
    readonly property int padding: 32
    readonly property int margin: 48
    readonly property int radius: 18
    readonly property int smallRadius: 12
    readonly property int controlHeight: 72
    readonly property int smallestTarget: 44 // in each direction: what a finger hits without aiming
    readonly property int shadowDrop: 5

    readonly property real disabledOpacity: 0.45
    readonly property int feedbackTime: 90

    // Ink or paper, whichever reads better on a colour.
    function textOn(background: color): color {
        return 0.3 * background.r + 0.59 * background.g + 0.11 * background.b > 0.58 ? ink : paper
    }

    // A phone held upright shows the landscape canvas at a third of its size: a sheet of that width
    // placed on it grows until it spans the screen.
    function uprightScale(area: Item, width: real): real {
        return area && area.height > area.width ? Math.min(2, 0.94 * area.width / width) : 1
    }
}
