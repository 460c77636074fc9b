import Corvanta

TrainToken { piece: "BaseCarriageA" }
