import Corvanta

Script {
    type: "BindInputField"
    property string name
}
