import Corvanta

Script {
    type: "BindLocalisedText"
    property string name
}
