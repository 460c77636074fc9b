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

        // The point that is spoken of. The bubble stays on the screen wherever that is.
        Item {
            id: tip

            BindTween { name: "TooltipPanel" }
            Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 0.6, to: 1, duration: 0.2, ease: "OutBack" }) }
            Panel {
                x: Math.max(12 - tip.x, Math.min(-width / 2, root.width - 12 - width - tip.x))
                y: Math.max(12 - tip.y, -height - 12)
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
