import Corvanta

TrainToken { piece: "BaseLocomotiveC" }
