import Corvanta

TrainToken { piece: "BaseLocomotiveD" }
