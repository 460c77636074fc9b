import Corvanta

BoardPicture { sprite: "Dunmarrow_Simplified_Map" }
