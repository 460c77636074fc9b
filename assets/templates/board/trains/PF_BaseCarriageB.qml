import Corvanta

TrainToken { piece: "BaseCarriageB" }
