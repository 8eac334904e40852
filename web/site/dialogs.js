// The page's dialogs: a message box with OK or OK and Cancel (the Shell's message), the same
// with a line to type in (the password, a file name), and the progress notice of a transfer.
const ICONS = ['\u26d4', '\u2139\ufe0f', '\u2753'];  // error, information, question

const $ = (id) => document.getElementById(id);

let texts = { ok: 'OK', cancel: 'Cancel', save: 'Save', discard: 'Discard' };
// The Shell's buttons and answers, by their order in shell.h.
export const OK = 0, OK_CANCEL = 1, SAVE_DISCARD_CANCEL = 2;
const ANSWERS = ['ok', 'cancel', 'save', 'discard'];
const SHOWN = [['ok'], ['ok', 'cancel'], ['save', 'discard', 'cancel']];
let queue = Promise.resolve();

export function setDialogTexts(t) {
  texts = t;
}

// The answer's number (0 OK, 1 Cancel, 2 Save, 3 Discard); Esc answers Cancel where there is
// one. One dialog at a time, in the order asked.
export function messageBox(icon, caption, text, buttons = OK) {
  return ask({ icon, caption, text, buttons }).then((r) => ANSWERS.indexOf(r.answer));
}

// The typed text, or null when cancelled.
export function inputBox(caption, label, value = '', password = false) {
  return ask({ caption, label, value, password, buttons: OK_CANCEL }).then((r) => (r.answer === 'ok' ? r.value : null));
}

function ask(options) {
  const shown = queue.then(() => show(options));
  queue = shown.catch(() => {});
  return shown;
}

function show({ icon = null, caption, text = '', label = null, value = '', password = false, buttons }) {
  const dialog = $('message');
  $('message-caption').textContent = caption;
  $('message-icon').textContent = icon === null ? '' : ICONS[icon] ?? '';
  $('message-icon').dataset.icon = icon ?? '';
  $('message-text').textContent = text;
  const shown = SHOWN[buttons] ?? SHOWN[OK];
  for (const answer of ANSWERS) {
    const b = $(`message-${answer}`);
    b.textContent = texts[answer];
    b.hidden = !shown.includes(answer);
  }
  const input = $('message-input');
  $('message-input-row').hidden = label === null;
  $('message-input-label').textContent = label ?? '';
  input.type = password ? 'password' : 'text';
  input.value = value;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      // Esc closes with no value: Cancel where there is one, else the only button. Enter takes
      // the form's first button, which may be one not shown: the first shown one it is.
      const r = dialog.returnValue;
      const answer = shown.includes(r) ? r : r === '' && shown.includes('cancel') ? 'cancel' : shown[0];
      resolve({ answer, value: input.value });
    }, { once: true });
    dialog.showModal();
    (label === null ? $(`message-${shown[0]}`) : input).focus();
  });
}

// The progress notice: one box reused by every transfer, shown without blocking the page's
// painting; the page itself takes no input meanwhile.
export function progress(what, text, percent) {
  switch (what) {
    case 'caption': $('progress-caption').textContent = text; break;
    case 'label': $('progress-label').textContent = text; break;
    case 'set':
      $('progress-bar').value = percent;
      $('progress-percent').textContent = `${percent}%`;
      break;
    case 'show': $('progress').hidden = false; break;
    case 'close': $('progress').hidden = true; break;
  }
}
