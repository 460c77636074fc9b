import Corvanta

BoardPicture { sprite: "Eskervale_Map" }
