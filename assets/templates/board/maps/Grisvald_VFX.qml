import Corvanta

BoardPicture { sprite: "Grisvald_VFX" }
