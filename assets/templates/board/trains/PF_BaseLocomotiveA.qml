import Corvanta

TrainToken { piece: "BaseLocomotiveA" }
