// The page's one serial line: the port the person chose (Web Serial, or the demonstration
// terminal's port), opened for a job and closed after it. The core's port (web_serial_port.cpp)
// reads from here: received bytes wait in a queue until it takes them.

// What open() answers, as the core reads it.
export const OPEN = 0, NO_PORT = 1, HELD = 2, FAILED = 3;
// What wait() answers.
const BYTES = 1, TIMED_OUT = 0, GONE = -1;

const LINE_OPTIONS = { baudRate: 115200, dataBits: 8, stopBits: 1, parity: 'none', flowControl: 'none', bufferSize: 65536 };

export class Line {
  constructor() {
    this.port = null;          // the chosen port (SerialPort or the demonstration's)
    this.open_ = false;
    this.gone = false;
    this.chunks = [];
    this.size = 0;
    this.lastArrival = 0;
    this.wake = null;
    this.writer = null;
    this.reader = null;
    this.closing = Promise.resolve();
    this.chosen = null;
  }

  // A port chosen while the line is open (a transfer, test mode) takes over once it closes:
  // the job keeps the terminal it talks to, and the port it opened is the one closed.
  choose(port) {
    if (this.open_) this.chosen = port;
    else this.port = port;
  }

  async open() {
    await this.closing;
    if (!this.port) return NO_PORT;
    const port = this.port;
    try {
      await port.open(LINE_OPTIONS);
    } catch (e) {
      // Open here already, or held by another program or tab.
      return e && (e.name === 'InvalidStateError' || e.name === 'NetworkError') ? HELD : FAILED;
    }
    this.open_ = true;
    this.gone = false;
    this.purge();
    this.writer = port.writable.getWriter();
    this.lost = () => this.hangUp(port);
    port.addEventListener('disconnect', this.lost);
    this.readLoop(port);
    return OPEN;
  }

  // Bytes as they come, until the port closes or is gone. A line error (a break, noise) ends one
  // reader only; the port gives a new readable then.
  async readLoop(port) {
    while (this.open_ && port.readable) {
      const reader = (this.reader = port.readable.getReader());
      try {
        for (;;) {
          const { value, done } = await reader.read();
          if (done) break;
          if (value && value.length) {
            this.chunks.push(value);
            this.size += value.length;
            this.lastArrival = performance.now();
            this.notify();
          }
        }
      } catch (e) {
        // Falls through: a lost device leaves no readable and ends the loop.
      } finally {
        reader.releaseLock();
      }
      if (this.reader === reader) this.reader = null;
      if (!this.open_) return;
      if (!port.readable) break;
    }
    this.hangUp(port);
  }

  hangUp(port) {
    if (port !== this.port || !this.open_) return;
    this.gone = true;
    this.notify();
  }

  notify() {
    if (this.wake) this.wake();
  }

  // Until want bytes are there, or the line is gone, or ms have passed, or, once bytes came,
  // gapMs without another (never past totalMs): the moments the core's time-outs look at.
  wait(ms, want, gapMs, totalMs) {
    if (this.size >= want) return BYTES;
    if (this.gone || !this.open_) return this.size > 0 ? BYTES : GONE;
    const end = performance.now() + totalMs;
    return new Promise((resolve) => {
      let timer;
      const done = () => {
        clearTimeout(timer);
        this.wake = null;
        resolve(this.size > 0 ? BYTES : this.gone ? GONE : TIMED_OUT);
      };
      timer = setTimeout(done, ms);
      this.wake = () => {
        if (this.gone || this.size >= want) return done();
        clearTimeout(timer);
        timer = setTimeout(done, Math.max(0, Math.min(gapMs, end - performance.now())));
      };
    });
  }

  lastByteAge() {
    return performance.now() - this.lastArrival;
  }

  // Up to most of the received bytes, in order.
  take(most) {
    const n = Math.min(most, this.size);
    const out = new Uint8Array(n);
    let at = 0;
    while (at < n) {
      const chunk = this.chunks[0];
      const part = Math.min(chunk.length, n - at);
      out.set(chunk.subarray(0, part), at);
      at += part;
      if (part === chunk.length) this.chunks.shift();
      else this.chunks[0] = chunk.subarray(part);
    }
    this.size -= n;
    return out;
  }

  purge() {
    this.chunks = [];
    this.size = 0;
  }

  // The count written, or 0 when the line is gone or the time ran out.
  async write(bytes, timeoutMs) {
    if (!this.writer || this.gone) return 0;
    let timer;
    const late = new Promise((resolve) => { timer = setTimeout(() => resolve(false), timeoutMs); });
    try {
      const done = await Promise.race([this.writer.write(bytes).then(() => true), late]);
      return done ? bytes.length : 0;
    } catch (e) {
      return 0;
    } finally {
      clearTimeout(timer);
    }
  }

  // Starts closing at once; the next open waits until the port is closed.
  close() {
    if (!this.open_) return;
    this.open_ = false;
    const port = this.port, reader = this.reader, writer = this.writer;
    this.reader = this.writer = null;
    port.removeEventListener('disconnect', this.lost);
    this.purge();
    this.notify();
    this.closing = (async () => {
      try { if (reader) await reader.cancel(); } catch (e) { /* already gone */ }
      try { if (writer) writer.releaseLock(); } catch (e) { /* already released */ }
      try { await port.close(); } catch (e) { /* a lost port is closed already */ }
    })();
    if (this.chosen) {
      this.port = this.chosen;
      this.chosen = null;
    }
  }
}
