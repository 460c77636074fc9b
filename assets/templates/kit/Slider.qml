import QtQuick
import Corvanta

SliderControl {
    id: slider
    readonly property color accent: interactable ? Theme.sea : Theme.mist

    handleLength: 40
    implicitWidth: 320
    implicitHeight: 56

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        radius: 6
        color: slider.interactable ? Theme.rule : Theme.disabled

        Rectangle { width: handle.x + handle.width / 2; height: parent.height; radius: 6; color: slider.accent }
    }
    Rectangle {
        id: handle
        anchors.verticalCenter: parent.verticalCenter
        x: slider.fraction * (parent.width - width)
        width: slider.handleLength
        height: width
        radius: width / 2
        color: slider.pressed ? Theme.brass : Theme.field
        border { color: slider.accent; width: slider.lit ? 8 : 5 }

        FocusRing { visible: slider.showsFocus; around: handle.radius }
    }
}
