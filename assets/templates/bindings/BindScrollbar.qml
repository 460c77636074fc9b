import Corvanta

Script {
    type: "BindScrollbar"
    property string name
}
