import Corvanta

Script {
    type: "BindDropdown"
    property string name
}
