import QtQuick
import Corvanta

Item {
    id: root
    property bool blocksPointer: false

    anchors.fill: parent

    BindingManager {}
    Script { type: "TooltipUI" }

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }

        // The point that is spoken of. The code places the bubble beside it, on the screen and clear of the
        // chosen track, by its offset up and to the right of the point; the bubble grows out of the point.
        Item {
            id: tip

            BindTween { name: "TooltipPanel" }
            Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 0.6, to: 1, duration: 0.2, ease: "OutBack" }) }
            Panel {
                property real offsetX: 0
                property real offsetY: 12 + height / 2

                BindSceneObject { name: "TooltipBubble" }
                x: offsetX - width / 2
                y: -offsetY - height / 2
                width: hint.width + 40; height: hint.height + 28

                Label {
                    id: hint
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 440)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap

                    BindLocalisedText { name: "TooltipTextLoc" }
                }
            }
        }
    }
}
