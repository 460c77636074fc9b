import Corvanta

Script {
    type: "BindDragTarget"
    property string name
}
