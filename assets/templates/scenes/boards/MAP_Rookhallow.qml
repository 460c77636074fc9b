import Corvanta

BoardScene { baseMapId: "Rookhallow" }
