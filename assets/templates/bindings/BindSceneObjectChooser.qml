import Corvanta

Script {
    type: "BindSceneObjectChooser"
    property string name
}
