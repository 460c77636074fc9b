import QtQuick
import Corvanta

// The mailed code for an account that exists: whose it is, six boxes, the error under them, and enter.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithEmail_EnterRemoteLoginCode_LoginUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/LogIn/Title2" }
            // Whose account it is, once the address is proven; the hub tells nobody before.
            Row {
                width: parent.width
                spacing: Theme.gap
                visible: false
                BindSceneObject { name: "AccountDetails" }
                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.sand
                    // A person until the account's own picture comes.
                    Art { anchors { fill: parent; margins: 12 } sprite: "Icon_Person"; tint: Theme.ink }
                    Picture { anchors.fill: parent; BindRawImage { name: "AvatarImage" } }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.ink
                    font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                    Script { type: "Text" }
                    BindText { name: "DisplayNameText" }
                }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                term: "Hub/EmailRemoteCodeLogin/Explanation"
                BindLocalisedText { name: "ExplanationText" }
                Script { type: "TextUrlHandler" }
            }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/LoginCode/LogInCode" }
            HubCodeBoxes {
                width: parent.width
                BindInputField { name: "CodeInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                BindSceneObject { name: "ErrorText" }
                BindLocalisedText { name: "ErrorText" }
            }
            Button { color: Theme.paper; term: "Hub/EmailRemoteCodeLogin/UsePassword"; BindButton { name: "UsePasswordButton" } }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/Inputs/Back"; BindButton { name: "BackButton" } }
            PrimaryButton { term: "Lumora/Button/LogIn"; BindButton { name: "EnterButton" } }
        }
    }
}
