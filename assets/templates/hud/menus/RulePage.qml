import QtQuick
import Corvanta

// One map's page: its introduction, then `sections`.
ScrollList {
    id: page
    property string map
    property string titleTerm: "Content/Text/Map_" + map
    property string picture: "MapSelect_" + map + "_2x"
    property alias sections: more.data

    anchors.fill: parent
    visible: false
    content: Column {
        readonly property string map: page.map

        width: parent.width
        spacing: 40

        RuleSection { topic: page.map; titleTerm: page.titleTerm; pictures: [page.picture] }
        PrimaryButton {
            term: "Rulebook/PlayTutorial"

            BindButton { name: "TutorialButton" + page.map }
            BindSceneObject { name: "TutorialButtonContainer" + page.map }
        }
        Column {
            id: more
            readonly property string map: page.map

            width: parent.width
            spacing: 40
        }
    }

    BindSceneObject { name: page.map + "Page" }
    BindSceneObject { name: "ScrollRect_" + page.map }
}
