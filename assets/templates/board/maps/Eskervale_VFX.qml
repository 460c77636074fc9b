import Corvanta

BoardPicture { sprite: "Eskervale_VFX" }
