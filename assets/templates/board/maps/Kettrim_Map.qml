import Corvanta

BoardPicture { sprite: "Kettrim_Map" }
