import Corvanta

// The consoles use the same popup.
CrossplayPopupUI { objectName: "CrossplayPopupUI_consoles" }
