import Corvanta

BoardPicture { sprite: "Dunmarrow_VFX" }
