import Corvanta

Script {
    type: "UIOverrideSprite"
    property string name
    property string sprite
}
