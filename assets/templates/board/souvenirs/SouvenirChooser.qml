import QtQuick
import Corvanta

// Shows the souvenir that is chosen by its kind's name.
Item {
    id: chooser
    property string bindingId

    BindSceneObjectChooser { name: chooser.bindingId }
    Repeater {
        model: ["Red", "Orange", "Yellow", "Green", "Blue", "Pink", "Purple"]

        Art { anchors.fill: parent; sprite: "Souvenir_" + modelData; BindSceneObject { name: modelData } }
    }
}
