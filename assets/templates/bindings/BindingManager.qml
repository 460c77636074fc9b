import Corvanta

Script {
    type: "BindingManager"
    property string name
    property var absent: [] // The ids that this template lacks on purpose.
}
