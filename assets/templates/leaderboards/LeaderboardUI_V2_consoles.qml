import QtQuick
import Corvanta

// The consoles use the same screen.
LeaderboardUI_V2 { objectName: "LeaderboardUI_V2_consoles" }
