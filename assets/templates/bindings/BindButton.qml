import Corvanta

Script {
    type: "BindButton"
    property string name
}
