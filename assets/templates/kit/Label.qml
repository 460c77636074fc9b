import QtQuick
import Corvanta

// Text from a term, or from code. Give it a width, and `wrapMode: Text.Wrap` for a paragraph.
Caption {
    id: label
    property string term

    Script { type: "Text" }
    Script { type: "LocalisedText"; property string term: label.term }
}
