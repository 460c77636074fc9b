import Corvanta

Script {
    type: "BindImageFill"
    property string name
}
