// What crosses the line in the browser tests, and the same from the native tq350 against its
// simulator on a pseudo-terminal, to hold the page's bytes against the desktop's; and the files
// the transfers send.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

export const TQ350 = process.env.TQ350_BIN;

// From now on every byte the page writes to the test port is kept in window.__wire.
export async function recordWire(page) {
  await page.evaluate(() => {
    const port = window.__simPort;
    window.__wire = [];
    const receive = port.receive.bind(port);
    port.receive = (chunk) => {
      window.__wire.push(...new Uint8Array(chunk));
      return receive(chunk);
    };
  });
}

export async function wire(page, clear = false) {
  return Buffer.from(await page.evaluate((c) => {
    const bytes = window.__wire.slice();
    if (c) window.__wire.length = 0;
    return bytes;
  }, clear));
}

// Every byte tq350 sends for each of the commands (argument lists, --com added), one after
// another, to its own simulated terminal.
export async function nativeWire(dir, commands) {
  const own = mkdtempSync(join(dir, 'sim-'));
  const link = join(own, 'tty'), transcript = join(own, 'transcript');
  const sim = spawn(TQ350, ['sim', '--transcript', transcript, '--link', link], { stdio: 'ignore' });
  const ended = new Promise((resolve) => sim.once('exit', resolve));
  try {
    for (let i = 0; i < 100 && !existsSync(link); ++i) await new Promise((r) => setTimeout(r, 50));
    for (const args of commands) execFileSync(TQ350, [...args, '--com', link], { stdio: 'ignore' });
    // A download ends with frames no answer is awaited for: the terminal reads them after.
    await new Promise((r) => setTimeout(r, 300));
  } finally {
    sim.kill();
    await ended;
  }
  return readFileSync(transcript);
}

// Bytes that look like a program: not all alike, the same on every run.
export function programBytes(size) {
  const bytes = Buffer.alloc(size);
  let x = 12345;
  for (let i = 0; i < size; ++i) bytes[i] = (x = (x * 1103515245 + 12345) >>> 0) >>> 24;
  return bytes;
}

// A 240 x 320 24-bit bitmap, bottom-up, as the terminal takes it.
export function exactBitmap() {
  const b = Buffer.alloc(54 + 230400);
  b.write('BM', 0, 'latin1');
  b.writeUInt32LE(b.length, 2);
  b.writeUInt32LE(54, 10);
  b.writeUInt32LE(40, 14);
  b.writeInt32LE(240, 18);
  b.writeInt32LE(320, 22);
  b.writeUInt16LE(1, 26);
  b.writeUInt16LE(24, 28);
  b.writeUInt32LE(230400, 34);
  for (let i = 54; i < b.length; ++i) b[i] = (i * 7) & 0xff;
  return b;
}

// The bytes of a picture or font library in the download frames that follow "D_HZK<kind>\r".
export function downloadPayload(bytes, kind) {
  let at = bytes.indexOf(`D_HZK${kind}\r`, 0, 'latin1');
  if (at < 0) return null;
  at += 7 + 1;  // the command and the digit sent back
  const parts = [];
  while (at + 2 <= bytes.length) {
    const n = bytes[at + 1];
    parts.push(bytes.subarray(at + 2, at + 2 + n));
    at += 2 + n;
    if (n < 128) return Buffer.concat(parts);
  }
  return null;  // the frames ended early
}
