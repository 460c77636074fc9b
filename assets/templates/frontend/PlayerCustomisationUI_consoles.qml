import Corvanta

// The consoles use the same screen.
PlayerCustomisationUI { objectName: "PlayerCustomisationUI_consoles" }
