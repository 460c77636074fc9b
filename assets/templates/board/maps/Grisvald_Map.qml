import Corvanta

BoardPicture { sprite: "Grisvald_Map" }
