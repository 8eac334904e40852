// The waits the core asks of the page (web/src/page_waits.cpp). A wait is timed in a worker:
// its timeouts are neither stretched to 4 ms when chained, as the page's own are after a few,
// nor to a second while the tab is in the background, so a transfer keeps its pace while the
// person looks at another tab. A turn is one message through a channel: whatever waits runs
// and the page may paint, without a timer's delay. A job needs none when its last wait (for
// the line, a sleep, a turn) ended a moment ago: the page had its turn then.
const TURN_AFTER_MS = 8;
const TIMER = 'onmessage = (e) => setTimeout(() => postMessage(e.data), e.data.ms);';

export function installWaits(host) {
  let lastTurn = 0;
  const turned = () => { lastTurn = performance.now(); };
  host.needsTurn = () => performance.now() - lastTurn >= TURN_AFTER_MS;
  const wait = host.line.wait.bind(host.line);
  host.line.wait = (...args) => {
    const answer = wait(...args);
    if (answer instanceof Promise) answer.then(turned);
    return answer;
  };

  let worker = null;
  try {
    worker = new Worker(URL.createObjectURL(new Blob([TIMER], { type: 'text/javascript' })));
  } catch (e) {
    worker = null;  // a page whose rules allow no worker: the page's own timer
  }
  const waiting = new Map();
  let next = 0;
  if (worker) {
    worker.onmessage = (e) => {
      const wake = waiting.get(e.data.id);
      waiting.delete(e.data.id);
      turned();
      if (wake) wake();
    };
  }
  host.sleep = (ms) => new Promise((resolve) => {
    if (!worker) return void setTimeout(() => { turned(); resolve(); }, ms);
    const id = ++next;
    waiting.set(id, resolve);
    worker.postMessage({ id, ms });
  });

  const channel = new MessageChannel();
  const turns = [];
  channel.port1.onmessage = () => {
    turned();
    turns.shift()?.();
  };
  host.turn = () => new Promise((resolve) => {
    turns.push(resolve);
    channel.port2.postMessage(0);
  });
}
