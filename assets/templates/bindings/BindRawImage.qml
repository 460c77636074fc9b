import Corvanta

Script {
    type: "BindRawImage"
    property string name
}
