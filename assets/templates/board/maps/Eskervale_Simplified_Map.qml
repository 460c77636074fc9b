import Corvanta

BoardPicture { sprite: "Eskervale_Simplified_Map" }
