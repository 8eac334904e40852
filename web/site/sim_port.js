// A serial port with the simulated terminal on the other end (sim.js, the project's simulator
// compiled to WebAssembly): the page's demonstration terminal, and the browser tests' port. It
// offers what the page uses of a Web Serial port: open, close, readable, writable, getInfo and
// the 'disconnect' event. With a baud rate the bytes take the time the line would (10 bits a
// byte) both ways; the terminal's own delays and faults (sim/fault.h) apply as on the desktop.
import createSim from './sim.js';

export class SimPort extends EventTarget {
  // options: demo (the demonstration memory, default true), baud (0: no pacing), faults
  // ("KEY:KIND[=ARG][@TIMES]" texts as `tq350 sim --fault` takes them).
  static async create(options = {}) {
    const sim = await createSim();
    const port = new SimPort(sim, options.baud ?? 0);
    port.reset(options.demo ?? true);
    for (const fault of options.faults ?? []) port.addFault(fault);
    return port;
  }

  constructor(sim, baud) {
    super();
    this.sim = sim;
    this.byteMs = baud > 0 ? 10000 / baud : 0;
    this.readable = null;
    this.writable = null;
    this.controller = null;
    this.outgoing = [];  // { bytes, at (first byte's time), hangUp }
    this.txClock = 0;    // when the line is free to send the next byte
    this.rxClock = 0;    // when the terminal has received the last byte written
    this.pump = null;
    this.stream = null;
    this.unplugged = false;
    this.bytesSent = 0;      // by the terminal
    this.bytesReceived = 0;  // by the terminal
  }

  reset(demo) {
    this.sim.ccall('sim_reset', null, ['number'], [demo ? 1 : 0]);
  }

  addFault(text) {
    if (!this.sim.ccall('sim_add_fault', 'number', ['string'], [text])) throw new Error(`no such fault: ${text}`);
  }

  clearFaults() {
    this.sim.ccall('sim_clear_faults', null, [], []);
  }

  // A copy of one of the terminal's eight sectors.
  sector(n) {
    const at = this.sim.ccall('sim_sector', 'number', ['number'], [n]);
    return this.sim.HEAPU8.slice(at, at + 4096);
  }

  setSector(n, bytes) {
    const at = this.sim.ccall('sim_sector', 'number', ['number'], [n]);
    this.sim.HEAPU8.set(bytes, at);
  }

  log() {
    return this.sim.ccall('sim_log', 'string', [], []).split('\n').filter(Boolean);
  }

  getInfo() {
    return {};
  }

  async open() {
    if (this.readable) throw new DOMException('The port is already open.', 'InvalidStateError');
    if (this.unplugged) throw new DOMException('Failed to open serial port.', 'NetworkError');
    this.readable = new ReadableStream({ start: (controller) => { this.controller = controller; } });
    this.writable = new WritableStream({ write: (chunk) => this.receive(chunk) });
    this.txClock = this.rxClock = performance.now();
  }

  async close() {
    if (!this.readable) throw new DOMException('The port is already closed.', 'InvalidStateError');
    this.stop();
    this.readable = this.writable = null;
  }

  // The cable pulled: the reads end with the browser's error and the port says so.
  unplug() {
    this.unplugged = true;
    this.hangUp();
  }

  hangUp() {
    if (!this.readable) return;
    this.stop();
    try { this.controller.error(new DOMException('The device has been lost.', 'NetworkError')); } catch (e) { /* closed */ }
    this.readable = this.writable = null;
    this.dispatchEvent(new Event('disconnect'));
  }

  stop() {
    if (this.pump) this.pump.cancel();
    clearInterval(this.stream);
    this.pump = this.stream = null;
    this.outgoing = [];
  }

  // The page writes: the port takes the bytes at once, as a real one takes them into its
  // buffer; the terminal has them once they have crossed the line.
  async receive(chunk) {
    if (!this.readable) throw new DOMException('The device has been lost.', 'NetworkError');
    const bytes = new Uint8Array(chunk);
    this.bytesReceived += bytes.length;
    if (this.byteMs === 0) {
      this.feed(bytes, performance.now());
      return;
    }
    this.rxClock = Math.max(this.rxClock, performance.now()) + bytes.length * this.byteMs;
    const arrived = this.rxClock;
    runAt(arrived, () => this.feed(bytes, arrived));
  }

  feed(bytes, when) {
    if (!this.readable) return;
    const at = this.sim._malloc(bytes.length);
    this.sim.HEAPU8.set(bytes, at);
    this.sim.ccall('sim_receive', null, ['number', 'number'], [at, bytes.length]);
    this.sim._free(at);
    this.collect(when);
  }

  // What the terminal answers goes out in order, each after its delay.
  collect(now = performance.now()) {
    const n = this.sim.ccall('sim_take', 'number', [], []);
    for (let i = 0; i < n; ++i) {
      const at = this.sim.ccall('sim_emit_bytes', 'number', ['number'], [i]);
      const size = this.sim.ccall('sim_emit_size', 'number', ['number'], [i]);
      const delay = this.sim.ccall('sim_emit_delay', 'number', ['number'], [i]);
      const hangUp = this.sim.ccall('sim_emit_hang_up', 'number', ['number'], [i]) !== 0;
      const start = Math.max(this.txClock, now) + delay;
      this.outgoing.push({ bytes: this.sim.HEAPU8.slice(at, at + size), at: start, sent: 0, hangUp });
      this.txClock = start + size * this.byteMs;
    }
    this.watchStream();
    this.deliver();
  }

  // Every byte whose time has come goes to the reader; the rest when it is due.
  deliver() {
    if (this.pump) this.pump.cancel();
    this.pump = null;
    const now = performance.now();
    while (this.outgoing.length && this.readable) {
      const e = this.outgoing[0];
      if (e.at > now) break;
      // A byte is there once its last bit is.
      const due = this.byteMs > 0 ? Math.min(e.bytes.length, Math.floor((now - e.at) / this.byteMs)) : e.bytes.length;
      if (due > e.sent) {
        this.controller.enqueue(e.bytes.slice(e.sent, due));
        this.bytesSent += due - e.sent;
        e.sent = due;
      }
      if (e.sent < e.bytes.length) break;
      this.outgoing.shift();
      if (e.hangUp) {
        this.hangUp();
        return;
      }
    }
    if (!this.outgoing.length || !this.readable) return;
    const e = this.outgoing[0];
    // Paced bytes go out in slices of at least a millisecond, as a USB adapter hands them on.
    const next = e.at + (this.byteMs > 0 ? Math.min(e.bytes.length, Math.max(e.sent + 1, e.sent + 1 / this.byteMs)) * this.byteMs : 0);
    this.pump = runAt(next, () => this.deliver());
  }

  // Reports the terminal sends of its own accord (the bit-error display) on their period.
  watchStream() {
    const period = this.sim.ccall('sim_stream_period', 'number', [], []);
    if (period < 0) {
      clearInterval(this.stream);
      this.stream = null;
    } else if (!this.stream) {
      this.stream = setInterval(() => {
        this.sim.ccall('sim_tick', null, [], []);
        this.collect();
      }, period);
    }
  }
}

// Runs f at the time t (performance.now()), closer than the browser's timers alone: they may
// fire 4 ms late once nested, so the last few milliseconds are waited out in message turns of
// one channel the module keeps. Never at once, always from a later turn. Returns { cancel }.
const due = new Set();
const turns = new MessageChannel();
let turnPosted = false, timer = null;
turns.port1.onmessage = () => {
  turnPosted = false;
  fire();
};

function fire() {
  const now = performance.now();
  let soonest = Infinity;
  for (const w of [...due]) {
    if (w.t <= now) {
      due.delete(w);
      w.f();
    } else {
      soonest = Math.min(soonest, w.t);
    }
  }
  for (const w of due) soonest = Math.min(soonest, w.t);
  wake(soonest);
}

function wake(t) {
  if (t === Infinity) return;
  const left = t - performance.now();
  clearTimeout(timer);
  if (left > 8) {
    timer = setTimeout(fire, left - 6);
  } else if (!turnPosted) {
    turnPosted = true;
    turns.port2.postMessage(0);
  }
}

function runAt(t, f) {
  const w = { t, f };
  due.add(w);
  wake(t);
  return { cancel() { due.delete(w); } };
}
