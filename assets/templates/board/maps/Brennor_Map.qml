import Corvanta

BoardPicture { sprite: "Brennor_Map" }
