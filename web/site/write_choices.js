// The page's write, as the window's: with the remembered choices, the preview of what it changes
// in the terminal (confirmed before anything is written) and the read-back check after it. The
// write button's context menu (right-click) switches them, as in the window.
import { showLines } from './lines_dialog.js';
import { openMenu } from './menu.js';

const KEY = 'tq350.write';
const DEFAULTS = { preview: true, verify: false };

export function writeChoices() {
  try {
    return { ...DEFAULTS, ...JSON.parse(localStorage.getItem(KEY) ?? '{}') };
  } catch {
    return { ...DEFAULTS };
  }
}

function remember(choices) {
  localStorage.setItem(KEY, JSON.stringify(choices));
}

// Resolves with 0 written, 1 refused, 2 failed.
export function write(core) {
  const c = writeChoices();
  return core.run('tq_write', 'number', c.preview ? 1 : 0, c.verify ? 1 : 0);
}

// The core asks before writing: heading and lines are shown as they come.
export async function confirmWrite(texts, heading, lines) {
  const answer = await showLines({ caption: texts.writePreview, heading, lines, ok: texts.ok, cancel: texts.cancel, check: texts.dontShowAgain });
  if (answer.checked) remember({ ...writeChoices(), preview: false });
  return answer.ok;
}

export function wireWriteButton(button, texts) {
  button.title = button.title ? `${button.title} (${texts.writeMenuHint})` : texts.writeMenuHint;
  button.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    const c = writeChoices();
    openMenu(e.clientX, e.clientY, [
      { name: 'WritePreviewChoice', text: texts.previewChoice, checked: c.preview, choose: () => remember({ ...writeChoices(), preview: !c.preview }) },
      { name: 'WriteVerifyChoice', text: texts.verifyChoice, checked: c.verify, choose: () => remember({ ...writeChoices(), verify: !c.verify }) },
    ]);
  });
}
