import QtQuick
import Corvanta

Scrim {
    visible: false

    BindSceneObject { name: "ReportUserView" }
    BindingManager {}
    Script { type: "PauseMenuReportUserView" }
    Dialog {
        term: "Settings/Text/ReportTitle"
        content: Column {
            width: parent.width
            spacing: Theme.gap

            PauseReportRow { name: "PlayerOne" }
            PauseReportRow { name: "PlayerTwo" }
            PauseReportRow { name: "PlayerThree" }
            PauseReportRow { name: "PlayerFour" }
            PauseReportRow { name: "PlayerFive" }
            PauseButton { name: "BackButton"; term: "PopUps/Button/Back" }
            Column {
                spacing: Theme.padding

                BindSceneObject { name: "UserReportedPanel" }
                Label { term: "Settings/Text/UserReported" }
                PauseButton { name: "UserReportedBackButton"; term: "PopUps/Button/Back" }
            }
        }
    }
}
