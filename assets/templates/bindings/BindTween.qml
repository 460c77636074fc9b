import Corvanta

Script {
    type: "BindTween"
    property string name
}
