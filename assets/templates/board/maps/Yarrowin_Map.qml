import Corvanta

BoardPicture { sprite: "Yarrowin_Map" }
