import Corvanta

BoardScene { baseMapId: "Kettrim" }
