import Corvanta

BoardPicture { sprite: "Brennor_VFX" }
