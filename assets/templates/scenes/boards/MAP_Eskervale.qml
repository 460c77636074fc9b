import Corvanta

BoardScene { baseMapId: "Eskervale" }
