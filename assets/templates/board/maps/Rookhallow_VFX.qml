import Corvanta

BoardPicture { sprite: "Rookhallow_VFX" }
