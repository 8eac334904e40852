// The core in WebAssembly (tq350.js, from web/src/core_api.cpp) as the page calls it. Calls that
// may wait for the terminal or for the person run one at a time, in the order they were made,
// as the window runs one handler at a time; looking at values may happen at any time.
import createCore from './tq350.js';

export async function loadCore(host) {
  const module = await createCore({ host, print: (t) => console.log(t), printErr: (t) => console.warn(t) });
  module.ccall('tq_start', null, [], []);
  return new Core(module);
}

const STRING = 'string', NUMBER = 'number';
const typeOf = (v) => (typeof v === 'number' ? NUMBER : STRING);

class Core {
  constructor(module) {
    this.module = module;
    this.FS = module.FS;
    this.queue = Promise.resolve();
    this.busy = 0;            // calls running or waiting
    this.onBusy = () => {};   // (busy) when it starts and ends
    this.afterJob = async () => {};
  }

  // A call that never waits, straight to the export: ccall would take it for the start of a
  // wait while a job is suspended, and answer a promise.
  call(name, ret, ...args) {
    const m = this.module;
    const held = [];
    const raw = args.map((a) => {
      if (typeof a === 'number') return a;
      const size = m.lengthBytesUTF8(a) + 1;
      const at = m._malloc(size);
      m.stringToUTF8(a, at, size);
      held.push(at);
      return at;
    });
    try {
      const result = m[`_${name}`](...raw);
      return ret === STRING ? m.UTF8ToString(result) : result;
    } finally {
      held.forEach((at) => m._free(at));
    }
  }

  page() { return JSON.parse(this.call('tq_page', STRING)); }
  setting(name) { return JSON.parse(this.call('tq_setting', STRING, name)); }
  acceptsEdit(name, before, after) { return this.call('tq_accepts_edit', NUMBER, name, before, after) !== 0; }
  gridCsv(grid) { return this.call('tq_grid_csv', STRING, grid); }
  lastBackup() { return this.call('tq_last_backup', STRING); }
  history() { return JSON.parse(this.call('tq_history', STRING)); }
  setLanguage(code) { this.call('tq_set_language', null, code); }
  setPortName(name) { this.call('tq_set_port_name', null, name); }

  // A call that may wait: queued behind the ones before it; resolves with its result.
  run(name, ret, ...args) {
    const job = this.queue.then(async () => {
      try {
        return await this.module.ccall(name, ret, args.map(typeOf), args, { async: true });
      } finally {
        await this.afterJob();
      }
    });
    ++this.busy;
    this.onBusy(true);
    this.queue = job.catch((e) => console.error(e)).finally(() => {
      if (--this.busy === 0) this.onBusy(false);
    });
    return job;
  }

  // An edit of a setting: it may run a rule that talks to the terminal (the test page).
  edit(name, ...args) { return this.run(name, null, ...args); }
  click(name) { return this.run('tq_click', NUMBER, name); }
}
