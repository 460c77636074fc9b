import Corvanta

Script {
    type: "BindSceneObject"
    property string name
}
