import Corvanta

Script {
    type: "BindCallback"
    property string name
}
