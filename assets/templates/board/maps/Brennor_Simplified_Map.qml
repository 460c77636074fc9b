import Corvanta

BoardPicture { sprite: "Brennor_Simplified_Map" }
