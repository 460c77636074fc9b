import QtQuick
import Corvanta

// The consoles use the same screen.
LeaderboardProgressScreenUI { objectName: "LeaderboardProgressScreenUI_consoles" }
