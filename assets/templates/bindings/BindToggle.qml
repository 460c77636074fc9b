import Corvanta

Script {
    type: "BindToggle"
    property string name
}
