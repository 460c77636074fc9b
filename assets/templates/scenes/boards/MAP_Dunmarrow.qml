import Corvanta

BoardScene { baseMapId: "Dunmarrow" }
