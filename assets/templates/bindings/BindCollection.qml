import Corvanta

Script {
    type: "BindCollection"
    property string name
    property var row // A Component, or the address of a template.
    property var choices // [{ id, row }]
}
