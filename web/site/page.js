// The seven pages drawn from the core's description of the layout tables (page_description.cpp):
// blocks in bands and columns, rows of captions and controls, each control a view of one setting
// of the core's model. An edit goes to the core as the person makes it; what the core changes
// comes back through host.changed() and is drawn on the next frame.
const el = (tag, props = {}, ...children) => {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (k === 'dataset') Object.assign(e.dataset, v);
    else if (k in e) e[k] = v;
    else e.setAttribute(k, v);
  }
  e.append(...children.filter((c) => c !== null && c !== undefined));
  return e;
};

// "&R读取数据" -> text "R读取数据" with access key R, as the window underlines it.
export function mnemonic(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return { text: caption, key: '' };
  return { text: caption.slice(0, at) + caption.slice(at + 1), key: caption[at + 1] };
}

// Memos hold CR LF between lines; the text area shows LF.
const toEditor = (t) => t.replace(/\r\n/g, '\n');
const toMemo = (t) => t.replace(/\r?\n/g, '\r\n');

export class PageView {
  constructor(core, description, handlers) {
    this.core = core;
    this.d = description;
    this.handlers = handlers;  // { click(name), pageChanged(index), columnSwitch(label), fieldExit(name) }
    this.controls = new Map();  // setting name -> { def, el, cells? }
    this.dirty = new Set();
    this.frame = 0;
    this.listTemplates = [];
    this.active = 0;
    this.testVisible = false;
  }

  // The tabs and every page; the first page is drawn at once, the others right after, so the
  // page can be used before the channel tables are built.
  build(tabsRoot, pagesRoot) {
    tabsRoot.replaceChildren();
    pagesRoot.replaceChildren();
    this.controls.clear();
    this.tabs = [];
    this.pages = [];
    this.d.pages.forEach((p, i) => {
      const tab = el('button', { type: 'button', textContent: p.title, role: 'tab', dataset: { page: p.name, index: i } });
      tab.addEventListener('click', () => this.choosePage(i));
      tabsRoot.append(tab);
      const page = el('div', { className: 'page', role: 'tabpanel', dataset: { name: p.name } });
      pagesRoot.append(page);
      this.tabs.push(tab);
      this.pages.push(page);
    });
    this.tabs[this.tabs.length - 1].hidden = !this.testVisible;
    this.buildPage(0);
    this.showPage(this.active);
  }

  buildRest() {
    for (let i = 1; i < this.pages.length; ++i) this.buildPage(i);
    this.showPage(this.active);
  }

  buildPage(i) {
    const page = this.pages[i];
    if (page.childElementCount) return;
    page.append(this.pageContent(this.d.pages[i]));
    for (const name of page.querySelectorAll('[data-setting]')) this.show(name.dataset.setting);
  }

  pageContent(p) {
    if (p.inner) {
      const box = el('div', { dataset: { name: p.innerName } });
      const tabs = el('div', { className: 'tabs' });
      const panes = p.inner.map((inner) => el('div', { className: 'page', dataset: { name: inner.name } }, this.pageContent(inner)));
      p.inner.forEach((inner, k) => {
        const tab = el('button', { type: 'button', textContent: inner.title, dataset: { page: inner.name } });
        tab.addEventListener('click', () => {
          tabs.querySelectorAll('button').forEach((b, n) => b.setAttribute('aria-selected', n === k));
          panes.forEach((pane, n) => pane.classList.toggle('active', n === k));
        });
        tabs.append(tab);
      });
      tabs.firstChild.setAttribute('aria-selected', 'true');
      panes[0].classList.add('active');
      box.append(tabs, ...panes);
      return box;
    }
    const content = el('div');
    const bands = new Map();
    for (const block of p.blocks) {
      if (!bands.has(block.band)) bands.set(block.band, new Map());
      const columns = bands.get(block.band);
      if (!columns.has(block.column)) columns.set(block.column, el('div', { className: 'column', style: `flex: ${block.stretch} 1 0` }));
      columns.get(block.column).append(this.block(block));
    }
    for (const band of [...bands.keys()].sort((a, b) => a - b)) {
      const columns = bands.get(band);
      content.append(el('div', { className: 'band' }, ...[...columns.keys()].sort((a, b) => a - b).map((c) => columns.get(c))));
    }
    return content;
  }

  block(b) {
    const box = b.title ? el('fieldset', { className: 'block' }, el('legend', { textContent: b.title })) : el('div', { className: 'block' });
    if (b.style === 'table') {
      const grid = el('div', { className: 'table', style: `grid-template-columns: max-content repeat(${b.heads.length || Math.max(...b.rows.map((r) => r.cells.length))}, max-content)` });
      if (b.heads.length) {
        grid.append(el('span'));
        for (const h of b.heads) grid.append(this.cell(h, true, b.gridHeight, 'head'));
      }
      for (const r of b.rows) {
        grid.append(el('span', { textContent: r.caption }));
        for (const c of r.cells) grid.append(this.cell(c, true, b.gridHeight));
      }
      box.append(grid);
    } else if (b.style === 'flow') {
      box.classList.add('flow');
      for (const r of b.rows) box.append(el('div', { className: 'line' }, r.caption ? el('span', { textContent: r.caption }) : null, ...r.cells.map((c) => this.cell(c, false, b.gridHeight))));
    } else {
      const form = el('div', { className: 'form' });
      for (const r of b.rows) {
        const cells = r.cells.map((c) => this.cell(c, false, b.gridHeight));
        const kind = (c) => (c.type === 'setting' ? this.d.settings[c.name]?.kind : c.type);
        if (!r.caption && r.cells.length === 1 && ['grid', 'memo'].includes(kind(r.cells[0]))) {
          cells[0].classList.add('whole');
          form.append(cells[0]);
          continue;
        }
        // A switch or button without a caption stands in the caption column.
        let first = 0;
        if (!r.caption && ['button', 'check', 'radio'].includes(kind(r.cells[0]))) {
          form.append(cells[0]);
          first = 1;
        } else {
          form.append(el('span', { textContent: r.caption }));
        }
        form.append(el('div', { className: 'line' }, ...cells.slice(first)));
      }
      box.append(form);
    }
    return box;
  }

  cell(c, bare, gridHeight, role = '') {
    switch (c.type) {
      case 'setting': return this.setting(c.name, bare, gridHeight);
      case 'button': {
        const b = el('button', { type: 'button', textContent: c.text ?? '', title: c.hint ?? '', dataset: { name: c.name } });
        b.addEventListener('click', () => this.handlers.click(c.name));
        return b;
      }
      case 'label': {
        const label = el('span', { textContent: c.text ?? '', title: c.hint ?? '', className: role });
        if (c.name) label.dataset.name = c.name;
        if (c.columnSwitch) {
          label.classList.add('switch');
          label.addEventListener('dblclick', () => this.handlers.columnSwitch(c.name));
        }
        return label;
      }
      case 'step': {
        const up = el('button', { type: 'button', textContent: '\u25b2', dataset: { name: `${c.name}:up` } });
        const down = el('button', { type: 'button', textContent: '\u25bc', dataset: { name: `${c.name}:down` } });
        up.addEventListener('click', () => this.handlers.click(`${c.name}:up`));
        down.addEventListener('click', () => this.handlers.click(`${c.name}:down`));
        return el('span', { className: 'step', dataset: { name: c.name } }, up, down);
      }
    }
    return el('span');
  }

  setting(name, bare, gridHeight) {
    const def = this.d.settings[name];
    if (!def) return el('span');
    const control = { def };
    let node;
    const tag = { dataset: { name, setting: name }, title: def.hint ?? '' };
    switch (def.kind) {
      case 'text': {
        const input = el('input', { type: 'text', readOnly: !!def.readOnly, ...tag });
        if (def.maxBytes) input.size = bare ? Math.min(def.maxBytes, 16) : Math.max(Math.min(def.maxBytes, 24), 6);
        this.textEdits(name, input, (t) => t, 'tq_edit_text');
        node = control.el = input;
        break;
      }
      case 'memo': {
        const area = el('textarea', { readOnly: !!def.readOnly, ...tag });
        this.textEdits(name, area, toMemo, 'tq_edit_text');
        node = control.el = area;
        break;
      }
      case 'spin': {
        const input = el('input', { type: 'number', min: def.min, max: def.max, step: def.step, ...tag });
        input.addEventListener('change', () => this.core.edit('tq_edit_spin', name, input.value));
        node = control.el = input;
        break;
      }
      case 'track': {
        const input = el('input', { type: 'range', min: def.min, max: def.max, step: 1, ...tag });
        input.addEventListener('input', () => this.core.edit('tq_edit_value', name, Number(input.value)));
        node = control.el = input;
        break;
      }
      case 'check':
      case 'radio': {
        const box = el('input', { type: def.kind === 'check' ? 'checkbox' : 'radio', ...tag });
        if (def.kind === 'radio') box.name = def.group;
        box.addEventListener('change', () => this.core.edit('tq_edit_value', name, box.checked ? 1 : 0));
        control.el = box;
        node = bare || !def.caption ? box : el('label', { className: 'line', title: def.hint ?? '' }, box, def.caption);
        break;
      }
      case 'list': {
        const select = this.listTemplate(def.list).cloneNode(true);
        Object.assign(select.dataset, tag.dataset);
        select.title = tag.title;
        select.addEventListener('change', () => this.core.edit('tq_edit_value', name, select.selectedIndex));
        node = control.el = select;
        break;
      }
      case 'grid': {
        node = this.grid(name, def, gridHeight, control);
        break;
      }
      default: node = el('span');
    }
    this.controls.set(name, control);
    return node;
  }

  listTemplate(list) {
    if (!this.listTemplates[list]) {
      const select = el('select');
      for (const item of this.d.lists[list]) select.append(el('option', { textContent: item }));
      this.listTemplates[list] = select;
    }
    return this.listTemplates[list];
  }

  // A text field or memo: each change is checked by the core (typing filter, length in GBK
  // bytes) and put back when refused; leaving the field runs its check.
  textEdits(name, field, toModel, call) {
    let before = field.value;
    field.addEventListener('focus', () => { before = field.value; });
    field.addEventListener('input', () => {
      if (!this.core.acceptsEdit(name, toModel(before), toModel(field.value))) {
        const caret = Math.max(0, field.selectionStart - (field.value.length - before.length));
        field.value = before;
        field.setSelectionRange(caret, caret);
        return;
      }
      before = field.value;
      this.core.edit(call, name, toModel(field.value));
    });
    if (field.tagName === 'INPUT') {
      field.addEventListener('blur', () => {
        // Only a move to another control of this page counts as leaving the field: not a
        // dialog of a job, nor another window.
        if (!document.hasFocus() || document.querySelector('dialog[open]')) return;
        this.handlers.fieldExit(name);
      });
    }
  }

  grid(name, def, height, control) {
    const wrap = el('div', { className: 'grid', style: `height: ${height}px`, dataset: { name, setting: name }, title: def.hint ?? '' });
    const table = el('table');
    const head = el('tr', {}, el('th', { className: 'number' }));
    for (let c = 1; c < def.columns; ++c) head.append(el('th'));
    const body = el('tbody');
    const cells = [];
    for (let r = 1; r <= def.rows; ++r) {
      const row = el('tr', {}, el('th', { className: 'number' }));
      const inputs = [];
      for (let c = 1; c < def.columns; ++c) {
        const input = el('input', { type: 'text', readOnly: !!def.readOnly, dataset: { column: c, row: r } });
        input.addEventListener('change', () => this.core.edit('tq_edit_cell', name, c, r, input.value));
        inputs.push(input);
        row.append(el('td', {}, input));
      }
      cells.push(inputs);
      body.append(row);
    }
    table.append(el('thead', {}, head), body);
    wrap.append(table);
    control.el = wrap;
    control.cells = cells;
    control.head = head;
    control.rowHeads = [...body.rows].map((tr) => tr.firstChild);
    const file = this.d.recordFiles[name];
    if (!file || !this.handlers.exportGrid) return wrap;
    const exportButton = el('button', { type: 'button', textContent: this.d.texts.exportCsv, dataset: { name: `${name}:csv` } });
    exportButton.addEventListener('click', () => this.handlers.exportGrid(name, file));
    return el('div', { className: 'whole' }, wrap, el('div', { className: 'grid-tools' }, exportButton));
  }

  // The core changed a setting: drawn on the next frame, once however often it changed. While a
  // job runs only its notice is drawn, as in the window: the settings follow when it ends, and
  // the job does not wait for the page to draw a thousand of them.
  changed(name) {
    this.dirty.add(name);
    this.drawSoon();
  }

  drawSoon() {
    if (!this.frame && this.dirty.size && !this.core.busy) this.frame = requestAnimationFrame(() => this.flush());
  }

  flush() {
    this.frame = 0;
    if (this.core.busy) return;
    const names = [...this.dirty];
    this.dirty.clear();
    for (const name of names) this.show(name);
  }

  show(name) {
    const control = this.controls.get(name);
    if (!control) return;
    const s = this.core.setting(name);
    const { def, el: e } = control;
    switch (def.kind) {
      case 'text':
        if (e.value !== s.t) e.value = s.t;
        break;
      case 'memo':
        if (toMemo(e.value) !== s.t) e.value = toEditor(s.t);
        break;
      case 'spin':
        // A number being typed that still means the model's value is left alone.
        if (Number(e.value) !== s.v || e.value === '') e.value = s.v;
        break;
      case 'track': e.value = s.v; break;
      case 'check':
      case 'radio': e.checked = s.v !== 0; break;
      case 'list': e.selectedIndex = s.v; break;
      case 'grid': {
        const rows = s.c;
        control.head.childNodes.forEach((th, c) => { if (c > 0) th.textContent = rows[0][c]; });
        control.rowHeads.forEach((th, r) => { th.textContent = rows[r + 1][0]; });
        control.cells.forEach((inputs, r) => inputs.forEach((input, c) => {
          const text = rows[r + 1][c + 1];
          if (input.value !== text) input.value = text;
        }));
        break;
      }
    }
    if (def.kind === 'grid') e.classList.toggle('disabled', !s.e);
    else e.disabled = !s.e;
  }

  choosePage(i) {
    if (i === this.active) return;
    this.showPage(i);
    this.handlers.pageChanged(i);
  }

  showPage(i) {
    this.active = i;
    this.tabs.forEach((t, n) => t.setAttribute('aria-selected', n === i));
    this.pages.forEach((p, n) => p.classList.toggle('active', n === i));
  }

  setTestVisible(visible) {
    this.testVisible = visible;
    const test = this.tabs.length - 1;
    this.tabs[test].hidden = !visible;
    if (!visible && this.active === test) this.showPage(0);
  }

  focus(name) {
    const control = this.controls.get(name);
    if (!control) return;
    const page = this.pages.findIndex((p) => p.contains(control.el));
    if (page >= 0 && page !== this.active) this.showPage(page);
    control.el.focus();
  }
}
