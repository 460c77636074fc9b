import Corvanta

TrainToken { piece: "BaseCarriageC" }
