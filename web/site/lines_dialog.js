// A dialog that shows lines of settings (the write's preview, a compare): a heading, the lines
// as they stand, an optional check box, OK and, when asked, Cancel. Made on first use.
const el = (tag, props = {}) => Object.assign(document.createElement(tag), props);

let dialog = null;
let parts = null;

function make() {
  dialog = el('dialog', { id: 'lines' });
  const form = el('form', { method: 'dialog' });
  parts = {
    caption: el('div', { className: 'dialog-caption', id: 'lines-caption' }),
    heading: el('div', { id: 'lines-heading' }),
    text: el('textarea', { id: 'lines-text', readOnly: true, wrap: 'off', spellcheck: false }),
    check: el('input', { type: 'checkbox', id: 'lines-check' }),
    checkLabel: el('label', { htmlFor: 'lines-check', id: 'lines-check-label' }),
    ok: el('button', { value: 'ok', id: 'lines-ok' }),
    cancel: el('button', { value: 'cancel', id: 'lines-cancel' }),
  };
  parts.checkRow = el('div', { id: 'lines-check-row' });
  parts.checkRow.append(parts.check, parts.checkLabel);
  const body = el('div', { className: 'lines-body' });
  body.append(parts.heading, parts.text, parts.checkRow);
  const buttons = el('div', { className: 'dialog-buttons' });
  buttons.append(parts.ok, parts.cancel);
  form.append(parts.caption, body, buttons);
  dialog.append(form);
  document.body.append(dialog);
}

// Resolves { ok, checked } once the person closes it; Esc is Cancel where there is one.
// options: caption, heading, lines, ok and cancel (texts; no cancel: OK alone), check (its text).
export function showLines({ caption, heading, lines, ok, cancel = null, check = null }) {
  if (!dialog) make();
  parts.caption.textContent = caption;
  parts.heading.textContent = heading;
  parts.text.value = lines;
  parts.text.hidden = lines === '';
  parts.checkRow.hidden = check === null;
  parts.checkLabel.textContent = check ?? '';
  parts.check.checked = false;
  parts.ok.textContent = ok;
  parts.cancel.textContent = cancel ?? '';
  parts.cancel.hidden = cancel === null;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const okAnswer = dialog.returnValue === 'ok' || (cancel === null && dialog.returnValue === '');
      resolve({ ok: okAnswer, checked: okAnswer && parts.check.checked });
    }, { once: true });
    dialog.showModal();
    parts.ok.focus();
  });
}
