import QtQuick
import Corvanta

// The consoles use the same screen.
PopUp_SeasonEnding_HallOfFame { objectName: "PopUp_SeasonEnding_HallOfFame_consoles" }
