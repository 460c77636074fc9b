import Corvanta

// The consoles use the same screen.
MyGamesMenuUI { objectName: "MyGamesMenuUI_consoles" }
