import QtQuick
import Corvanta

// The time left in a timed game, and who is waited for.
Row {
    x: 20; y: 20
    spacing: 12

    BindingManager {}
    Script { type: "TurnTimerView" }

    component Clock: Panel {
        id: clock
        property string kind
        property string textId
        property color accent: Theme.brass
        // What the clock counts, under its bar, where its time alone would not tell.
        property string caption

        // A day's timer reads "23h 59m": the panel grows to keep it whole.
        width: Math.max(150, label.implicitWidth + 32, note.implicitWidth + 32); height: caption ? 80 : 64
        visible: false
        dark: true

        BindSceneObject { name: clock.kind }
        Heading { id: label; y: 2; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.paper; BindText { name: clock.textId } }
        ProgressBar { x: 16; y: 48; width: parent.width - 32; height: 6; tint: clock.accent; BindImageFill { name: clock.kind + "Fill" } }
        Label { id: note; y: 56; width: parent.width; height: 22; visible: clock.caption !== ""; term: clock.caption; horizontalAlignment: Text.AlignHCenter; color: clock.accent; font.pixelSize: Theme.smallSize }
    }

    Clock {
        kind: "TurnTimer"; textId: "NormalTimerText"

        BindTween { name: "TimerRunningOutAnimation" }
        // The pulse of the last third of a turn: the view swells the clock on one second and lets it back on
        // the next, in the drawing that moves the bar and the text anyway.
        Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 1, to: 1.08, duration: 0.2 }) }
    }
    // Once the turn's own time is spent, the reserve counts down in its place: it says so, or it reads as the
    // turn's timer starting again.
    Clock { kind: "ReserveTimer"; textId: "ReserveTimerText"; accent: Theme.coral; caption: "In-Game/Text/ReserveTime" }
    Row {
        y: 8
        visible: false
        spacing: -14

        BindSceneObject { name: "PlayerAvatarQueue" }
        BindCollection {
            name: "PlayerAvatarQueueCollection"
            row: Component {
                Item {
                    width: 48; height: 48

                    BindingManager {}
                    Script { type: "UITintSystem" }
                    Item { anchors.fill: parent; BindSceneObject { name: "CharacterAvatar" } }
                }
            }
        }
    }
}
