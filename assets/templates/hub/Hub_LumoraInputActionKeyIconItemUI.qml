import QtQuick
import Corvanta

// One prompt: the button, or a pair of them, and what it does.
Row {
    spacing: Theme.gap / 2
    height: 48

    Script { type: "LumoraInputActionKeyIconItemUI" }
    BindingManager {}

    Picture {
        width: 48
        height: 48
        visible: false
        BindSceneObject { name: "ActionImage" }
        BindSprite { name: "ActionImage" }
    }
    Row {
        spacing: 4
        visible: false
        BindSceneObject { name: "ActionImageDouble" }

        Picture { width: 48; height: 48; BindSprite { name: "ActionImageDoubleLeft" } }
        Picture { width: 48; height: 48; BindSprite { name: "ActionImageDoubleRight" } }
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.paper
        BindSceneObject { name: "ActionLabelText" }
        BindLocalisedText { name: "ActionLabelText" }
    }
}
