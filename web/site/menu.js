// A small menu at a point of the page: the write button's choices, the compare button's sides.
// items: { name, text, checked (true/false; absent: no check mark), choose() }. One open at a
// time; a click elsewhere or Esc closes it.
let open = null;

export function closeMenu() {
  if (!open) return;
  open.remove();
  open = null;
  document.removeEventListener('pointerdown', outside, true);
  document.removeEventListener('keydown', escape, true);
}

function outside(e) {
  if (open && !open.contains(e.target)) closeMenu();
}

function escape(e) {
  if (e.key === 'Escape') closeMenu();
}

export function openMenu(x, y, items) {
  closeMenu();
  open = document.createElement('div');
  open.className = 'menu';
  open.setAttribute('role', 'menu');
  for (const item of items) {
    const b = document.createElement('button');
    b.type = 'button';
    b.dataset.name = item.name;
    b.setAttribute('role', item.checked === undefined ? 'menuitem' : 'menuitemcheckbox');
    if (item.checked !== undefined) b.setAttribute('aria-checked', String(item.checked));
    const mark = item.checked === undefined ? '' : item.checked ? '\u2713' : '\u2003';
    b.textContent = mark ? `${mark} ${item.text}` : item.text;
    b.addEventListener('click', () => {
      closeMenu();
      item.choose();
    });
    open.append(b);
  }
  document.body.append(open);
  // Kept inside the window.
  const r = open.getBoundingClientRect();
  open.style.left = `${Math.max(0, Math.min(x, innerWidth - r.width))}px`;
  open.style.top = `${Math.max(0, Math.min(y, innerHeight - r.height))}px`;
  document.addEventListener('pointerdown', outside, true);
  document.addEventListener('keydown', escape, true);
  open.querySelector('button')?.focus();
}

// Opens the menu under a button.
export function menuUnder(button, items) {
  const r = button.getBoundingClientRect();
  openMenu(r.left, r.bottom, items);
}
