// One load client for both servers: TABLES four-seat tables in this process, each playing MOVES moves in
// turn. A move is timed from sending it until the mover is answered and every seat has heard of it (on ours,
// until all four push sockets have it). Writes {began, ended, waits, cpu} to OUT, `cpu` being the processor
// time that this client took over the moves, in microseconds: a client that takes nearly all of the time
// between `began` and `ended` measures itself, not the server.
// Ours referees every move by the game's rules, so its tables play real games one after another, their
// moves read from SCRIPT (`server_bench script`), each sent by the player of its seat.
//   node load.js ours|peer PORT TABLES MOVES OUT [START_AT_EPOCH_MS [SCRIPT]]
const http = require('http');
const fs = require('fs');

const [kind, port, tables, moves, out, startAt, script] = process.argv.slice(2);
const seatsPerTable = 4;
const waits = [];
const payload = 'x'.repeat(200);

function post(agent, path, auth, args) {
  const body = JSON.stringify(args);
  return new Promise((resolve, reject) => {
    const request = http.request(
      { host: '127.0.0.1', port: Number(port), method: 'POST', path, agent,
        headers: { Authorization: auth, 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) } },
      (response) => {
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => {
          const text = Buffer.concat(chunks).toString();
          if (response.statusCode === 200) resolve(JSON.parse(text));
          else reject(new Error(`${path}: ${response.statusCode} ${text}`));
        });
      });
    request.on('error', reject);
    request.end(body);
  });
}

// A seat of ours: a companion id with its secret, one kept-alive connection and one push socket.
class OurSeat {
  constructor(table, seat) {
    this.id = `COMPANION_APP_BENCH_${process.pid}_${table}_${seat}`;
    this.auth = 'Basic ' + Buffer.from(`${this.id}:bench-secret`).toString('base64');
    this.agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    this.heard = null;
  }

  call(name, args) {
    return post(this.agent, `/multiplayer/Player${name}`, this.auth, { ...args, UserId: this.id });
  }

  async listen(games) {
    const WebSocket = require('ws');
    const { ConnectionUrl } = await this.call('RequestsWebsocketConnection', {});
    this.socket = new WebSocket(ConnectionUrl, { perMessageDeflate: false });
    await new Promise((resolve) => this.socket.once('open', resolve));
    // The pong comes after the groups are joined, so the seat hears every move after it.
    await new Promise((resolve) => {
      this.socket.on('message', (data) => {
        if (String(data) === '{"type":"pong"}') return resolve();
        const heard = this.heard;
        this.heard = null;
        if (heard) heard();
      });
      for (const game of games) this.socket.send(JSON.stringify({ type: 'joinGroup', group: game }));
      this.socket.send(JSON.stringify({ type: 'ping' }));
    });
  }

  hears() {
    return new Promise((resolve) => { this.heard = resolve; });
  }
}

const scripts = kind === 'ours' ? JSON.parse(fs.readFileSync(script, 'utf8')) : [];

async function ourTable(number) {
  const seats = Array.from({ length: seatsPerTable }, (_, seat) => new OurSeat(number, seat));
  const [owner] = seats;
  // As many games as the moves need, each set up and started before the start, its moves' texts naming
  // this table's game and players.
  // The lobby is the one that the script's creation names: its set-up, and each seat's record, which the
  // server holds the creation to.
  const games = [];
  for (let planned = 0; planned < moves; ) {
    const script = scripts[(number + games.length) % scripts.length];
    const ours = (text) => seats.reduce((named, player, seat) => named.replaceAll(`@SEAT${seat}@`, player.id), text);
    const record = (seat) => JSON.parse(ours(JSON.stringify(script.seats[seat])));
    const created = await owner.call('CreatesLobby', {
      LobbyOwnerId: owner.id, UserData: record(0), LobbyData: script.lobbyData, LobbyVisibility: 1 });
    const game = created.LobbyInfo.GameId;
    for (const [seat, player] of seats.slice(1).entries())
      await player.call('JoinsLobby', { GameId: game, UserData: record(seat + 1) });
    await owner.call('StartsGame', { GameId: game });
    const named = (text) => ours(text.replaceAll('@GAME@', game));
    const played = script.moves
      .slice(0, moves - planned).map((move) => ({ mover: seats[move.seat], data: named(move.data) }));
    games.push({ game, moves: played });
    planned += played.length;
  }
  for (const seat of seats) await seat.listen(games.map(({ game }) => game));
  return async () => {
    for (const { game, moves: played } of games)
      for (const [move, { mover, data }] of played.entries()) {
        const sent = performance.now();
        const event = { GameId: game, TimestampUtc: new Date().toISOString(), UserId: mover.id, Data: data, EventId: move };
        await Promise.all([mover.call('SubmitsGameEventV2', { GameEvent: event }), ...seats.map((seat) => seat.hears())]);
        waits.push(performance.now() - sent);
      }
  };
}

async function peerTable(number) {
  const { Client } = require('boardgame.io/client');
  const { SocketIO } = require('boardgame.io/multiplayer');
  const relay = { name: 'relay', setup: () => ({ moves: 0, last: '' }),
    moves: { play: ({ G }, text) => { G.moves += 1; G.last = text; } }, turn: { minMoves: 1, maxMoves: 1 } };
  const seats = Array.from({ length: seatsPerTable }, (_, seat) => {
    const client = Client({ game: relay, numPlayers: seatsPerTable, matchID: `bench-${process.pid}-${number}`,
      playerID: String(seat), debug: false,
      multiplayer: SocketIO({ server: `127.0.0.1:${port}`, socketOpts: { transports: ['websocket'], forceNew: true } }) });
    const seatState = { client, waitingFor: Infinity, heard: null };
    client.subscribe((state) => {
      if (seatState.heard && state && state.G.moves >= seatState.waitingFor) {
        const heard = seatState.heard;
        seatState.heard = null;
        setImmediate(heard);
      }
    });
    return seatState;
  });
  for (const seat of seats) {
    seat.client.start();
    while (!seat.client.getState()) await new Promise((resolve) => setTimeout(resolve, 5));
  }
  return async () => {
    for (let move = 0; move < moves; move++) {
      const mover = seats[move % seatsPerTable];
      const sent = performance.now();
      // The mover's own client applies its move at once; the others hear of it from the server.
      const others = seats.filter((seat) => seat !== mover).map((seat) =>
        new Promise((resolve) => Object.assign(seat, { waitingFor: move + 1, heard: resolve })));
      mover.client.moves.play(payload);
      await Promise.all(others);
      waits.push(performance.now() - sent);
    }
  };
}

(async () => {
  const games = [];
  for (let table = 0; table < Number(tables); table++)
    games.push(await (kind === 'ours' ? ourTable(table) : peerTable(table)));
  while (Date.now() < Number(startAt || 0)) await new Promise((resolve) => setTimeout(resolve, 10));
  const began = Date.now();
  const cpuBefore = process.cpuUsage();
  await Promise.all(games.map((play) => play()));
  const { user, system } = process.cpuUsage(cpuBefore);
  fs.writeFileSync(out, JSON.stringify({ began, ended: Date.now(), waits, cpu: user + system }));
  process.exit(0);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
