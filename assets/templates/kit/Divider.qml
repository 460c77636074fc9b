import QtQuick
import Corvanta

Rectangle {
    implicitWidth: parent.width
    implicitHeight: 2
    color: Theme.rule
}
