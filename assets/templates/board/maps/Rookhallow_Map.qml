import Corvanta

BoardPicture { sprite: "Rookhallow_Map" }
