"""Every board, in the order in which the game offers them."""
from . import brennor, dunmarrow, eskervale, grisvald, kettrim, rookhallow, yarrowin

BOARDS = [module.BOARD for module in (kettrim, brennor, yarrowin, dunmarrow, eskervale, rookhallow, grisvald)]
