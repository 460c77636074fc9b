import Corvanta

BoardScene { baseMapId: "Grisvald" }
