import Corvanta

TrainToken { piece: "BaseCarriageD" }
