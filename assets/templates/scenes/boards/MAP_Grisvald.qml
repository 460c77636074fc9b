import Corvanta

BoardScene {}
