import Corvanta

TrainToken { piece: "BaseLocomotiveB" }
