import QtQuick
import Corvanta

Title {
    font.pixelSize: Theme.headingSize
}
