import QtQuick
import Corvanta

// The privacy policy, which comes with the game: every edition reads it here rather than in a browser.
Item {
    anchors.fill: parent

    Script { type: "PrivacyPolicyUI" }
    BindingManager {}

    Scrim {
        BindSceneObject { name: "Panel" }

        Panel {
            anchors { fill: parent; margins: Theme.padding }

            Heading {
                id: title
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                term: "Lumora/Button/PrivacyPolicy"
            }
            ScrollList {
                id: scroll
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: ok.top; margins: Theme.padding }
                offset: (1 - scrollbar.value) * range
                BindSceneObject { name: "ScrollView" }
                content: Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    term: "Hub/PrivacyPolicy/Text"
                }
            }
            Scrollbar {
                id: scrollbar
                visible: false
                BindScrollbar { name: "VerticalScrollbar" }
            }
            PrimaryButton {
                id: ok
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.padding }
                term: "Lumora/Button/OK"
                BindButton { name: "OKButton" }
            }
        }
    }
}
