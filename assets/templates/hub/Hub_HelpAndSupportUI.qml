import QtQuick
import Corvanta

// Help for the player: who to ask, the terms and both privacy policies, the consent, and the build.
Item {
    anchors.fill: parent

    Script { type: "HelpAndSupportUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Item {
            id: header
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            height: 64

            IconButton {
                id: back
                anchors.verticalCenter: parent.verticalCenter
                icon: "Back"
                color: Theme.paper
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Button/HelpAndSupport"
            }
        }

        ScrollList {
            x: Theme.margin - padding
            y: header.y + header.height + Theme.padding
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            content: Column {
                width: parent.width
                spacing: Theme.gap

                Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/HelpAndSupport/VellowaySupport" }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    term: "Lumora/HelpAndSupport/Body"
                    Script { type: "TextUrlHandler" }
                }
                Item { width: 1; height: Theme.gap }
                Button { width: parent.width; term: "Lumora/Button/EULA"; BindButton { name: "EULAButton" } }
                Button { width: parent.width; term: "Lumora/Button/PrivacyPolicy"; BindButton { name: "PrivacyPolicyButton" } }
                Button { width: parent.width; term: "Lumora/Button/EngineDataPrivacy"; BindButton { name: "EnginePrivacyButton" } }
                Button { width: parent.width; term: "Lumora/Button/ReviewDataConsent"; BindButton { name: "ReviewDataConsentButton" } }
                Label {
                    width: parent.width
                    color: Theme.slate
                    font.pixelSize: Theme.smallSize
                    term: "Lumora/HelpAndSupport/BuildInfo"
                    BindSceneObject { name: "BuildInfo" }
                    BindLocalisedText { name: "BuildInfo" }
                }
            }
        }
    }
}
