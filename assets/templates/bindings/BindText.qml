import Corvanta

Script {
    type: "BindText"
    property string name
}
