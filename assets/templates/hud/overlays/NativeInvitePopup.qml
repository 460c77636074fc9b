import QtQuick
import Corvanta

// Why a platform invitation accepted during a game cannot be taken up yet.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "NativeInviteRequirementView" }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Dialog {
            term: "Console/Text/LobbyInviteError"
            content: [
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    term: "Console/Text/NeedLumoraToJoinGame"
                    BindSceneObject { name: "NeedLumoraText" }
                },
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    term: "Console/Text/NeedInternetAndLumoraToJoinGame"
                    BindSceneObject { name: "NeedInternetLumoraText" }
                },
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    Button { term: "General/Button/Cancel"; BindButton { name: "CancelButton" } BindSceneObject { name: "CancelButton" } BindLocalisedText { name: "CancelButtonLabel" } }
                    PrimaryButton { term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } BindSceneObject { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
