import QtQuick
import Corvanta

// A button that the menus both listen to and hide by `name`.
Button {
    id: button
    property string name

    BindButton { name: button.name }
    BindSceneObject { name: button.name }
}
