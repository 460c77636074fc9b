import Corvanta

BoardScene { baseMapId: "Brennor" }
