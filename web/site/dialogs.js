// The page's dialogs: a message box with OK or OK and Cancel (the Shell's message), the same
// with a line to type in (the password, a file name), and the progress notice of a transfer.
const ICONS = ['\u26d4', '\u2139\ufe0f', '\u2753'];  // error, information, question

const $ = (id) => document.getElementById(id);

let texts = { ok: 'OK', cancel: 'Cancel' };
let queue = Promise.resolve();

export function setDialogTexts(t) {
  texts = t;
}

// Answers true for OK, false for Cancel (or Esc). One dialog at a time, in the order asked.
export function messageBox(icon, caption, text, okCancel) {
  return ask({ icon, caption, text, okCancel }).then((r) => r !== null);
}

// The typed text, or null when cancelled.
export function inputBox(caption, label, value = '', password = false) {
  return ask({ caption, label, value, password, okCancel: true });
}

function ask(options) {
  const shown = queue.then(() => show(options));
  queue = shown.catch(() => {});
  return shown;
}

function show({ icon = null, caption, text = '', label = null, value = '', password = false, okCancel }) {
  const dialog = $('message');
  $('message-caption').textContent = caption;
  $('message-icon').textContent = icon === null ? '' : ICONS[icon] ?? '';
  $('message-icon').dataset.icon = icon ?? '';
  $('message-text').textContent = text;
  $('message-ok').textContent = texts.ok;
  $('message-cancel').textContent = texts.cancel;
  $('message-cancel').hidden = !okCancel;
  const input = $('message-input');
  $('message-input-row').hidden = label === null;
  $('message-input-label').textContent = label ?? '';
  input.type = password ? 'password' : 'text';
  input.value = value;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const ok = dialog.returnValue === 'ok' || (!okCancel && dialog.returnValue !== '');
      resolve(ok || !okCancel ? (label === null ? '' : input.value) : null);
    }, { once: true });
    dialog.showModal();
    (label === null ? $('message-ok') : input).focus();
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
