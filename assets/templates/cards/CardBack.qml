import QtQuick
import Corvanta

// A face-down train card that is only for show.
Item {
    id: card
    property alias backTexture: face.backTexture
    property bool blocksPointer: false

    width: face.width
    height: face.height

    CardFace { id: face; face: backTexture; turn: card.rotation }
    Script { type: "ThemedSceneObject"; property string themeName: "Classic"; property string themedObjType: "DoubleSidedCardMaterial" }
}
