import Corvanta

Script {
    type: "BindSlider"
    property string name
}
