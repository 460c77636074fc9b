import Corvanta

BoardPicture { sprite: "Yarrowin_Simplified_Map" }
