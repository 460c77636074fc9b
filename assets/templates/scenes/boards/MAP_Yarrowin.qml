import Corvanta

BoardScene { baseMapId: "Yarrowin" }
