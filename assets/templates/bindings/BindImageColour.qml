import Corvanta

Script {
    type: "BindImageColour"
    property string name
}
