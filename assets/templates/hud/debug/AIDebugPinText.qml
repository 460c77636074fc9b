import QtQuick
import Corvanta

// The numbers of the tickets that a pin marks, as "1,3".
Title {
    color: Theme.ink
    style: Text.Outline; styleColor: Theme.paper
    font.pixelSize: Theme.headingSize
}
