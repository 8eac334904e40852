// "对比...": the settings in hand against a parameter file or backup image the person chooses,
// or against the terminal; the core finds the differences (the lines of `tq350 diff`), the page
// shows them.
import { showLines } from './lines_dialog.js';
import { menuUnder } from './menu.js';

async function compare(core, texts, what) {
  const found = await core.run('tq_compare', 'string', what);
  if (!found) return;  // none chosen, or the reason has been shown
  const { heading, lines } = JSON.parse(found);
  await showLines({ caption: texts.compareCaption, heading, lines, ok: texts.ok });
}

// The command column's button; makeButton(name, caption, hint, onClick) makes it as the others.
export function compareButton(makeButton, core, texts) {
  const b = makeButton('Compare', texts.compare, texts.compareHint, () => {
    menuUnder(b, [
      { name: 'CompareFile', text: texts.compareFile, choose: () => compare(core, texts, 0) },
      { name: 'CompareTerminal', text: texts.compareTerminal, choose: () => compare(core, texts, 1) },
    ]);
  });
  return b;
}
