import Corvanta

BoardPicture { sprite: "Kettrim_Simplified_Map" }
