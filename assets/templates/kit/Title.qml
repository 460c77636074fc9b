import QtQuick
import Corvanta

// For titles, names and numbers.
Label {
    font.family: Theme.titleFont
    font.pixelSize: Theme.titleSize
    font.weight: Font.Bold
}
