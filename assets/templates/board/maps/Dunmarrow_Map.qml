import Corvanta

BoardPicture { sprite: "Dunmarrow_Map" }
