import Corvanta

Script {
    type: "BindLayoutRebuilder"
    property string name
}
