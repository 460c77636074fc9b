import Corvanta

Script {
    type: "BindSprite"
    property string name
}
