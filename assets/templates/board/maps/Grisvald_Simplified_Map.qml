import Corvanta

BoardPicture { sprite: "Grisvald_Simplified_Map" }
