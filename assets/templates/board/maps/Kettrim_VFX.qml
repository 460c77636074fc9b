import Corvanta

BoardPicture { sprite: "Kettrim_VFX" }
