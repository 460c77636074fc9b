// The peer: a JavaScript board-game framework's own server, in memory, serving a four-seat game whose only
// move records a payload and ends the turn. `node peer.js PORT`
const { Server } = require('boardgame.io/server');

const relay = {
  name: 'relay',
  setup: () => ({ moves: 0, last: '' }),
  moves: {
    play: ({ G }, payload) => {
      G.moves += 1;
      G.last = payload;
    },
  },
  turn: { minMoves: 1, maxMoves: 1 },
};

Server({ games: [relay], origins: [] }).run({ port: Number(process.argv[2]) });
