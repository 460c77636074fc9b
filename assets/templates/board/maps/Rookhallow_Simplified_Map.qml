import Corvanta

BoardPicture { sprite: "Rookhallow_Simplified_Map" }
