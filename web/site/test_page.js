// The production-test page's one thing the core cannot do itself: when the tab is closed (or
// the page left) with the port open, the terminal is taken out of test mode. The core's leave
// sequence is a job that waits between its writes, and a page being unloaded runs no job: the
// bytes go to the open port straight from here, in the core's order and with its pause.
export function installTestPage(core, line) {
  const { leave, leavePauseMs } = JSON.parse(core.call('tq_test_page', 'string'));
  window.addEventListener('pagehide', () => {
    if (!line.open_ || !line.writer) return;
    leave.forEach((part, i) => {
      // The port takes the first part at once; the next follows as the stream frees.
      line.writer.write(Uint8Array.from(part)).catch(() => {});
      if (i < leave.length - 1) pause(leavePauseMs);
    });
  });
}

// Nothing else runs while the page is being unloaded; the bytes on the line keep going.
function pause(ms) {
  const until = performance.now() + ms;
  while (performance.now() < until) { /* the pause between the parts */ }
}
