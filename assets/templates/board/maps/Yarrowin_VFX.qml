import Corvanta

BoardPicture { sprite: "Yarrowin_VFX" }
