// The web edition's page: the core loaded, the pages drawn from its tables, the command column,
// the status panels and timers, and the host the core's Shell and port talk to.
import { loadCore } from './core.js';
import { messageBox, inputBox, progress, setDialogTexts } from './dialogs.js';
import { openFile, saveFile, deliverSaves, saveBytes, prepareFiles } from './files.js';
import { PageView, mnemonic } from './page.js';
import { Line } from './serial_line.js';
import { installSpinBoxes } from './spin_boxes.js';
import { installTestPage } from './test_page.js';
import { installTransfers } from './transfers.js';
import { installWaits } from './waits.js';
import { compareButton } from './compare.js';
import { keepOffline, versionLine } from './offline.js';
import { confirmWrite, wireWriteButton, write } from './write_choices.js';

const $ = (id) => document.getElementById(id);
const LANGUAGE_KEY = 'tq350.language', PORT_KEY = 'tq350.port';
// Commands of the window that a page has no use for: the page is closed as a page is.
const WINDOW_ONLY = new Set(['BExit', 'B_About', 'B_Help']);

const line = new Line();
let core, view, d;
const timers = new Map();  // timer -> interval id
const ticking = new Set(); // timers with a tick waiting to run

const host = {
  line,
  message: (icon, caption, text, buttons) => messageBox(icon, caption, text, buttons),
  setStatus(panel, text) {
    const span = $('status').children[panel];
    if (span) span.textContent = text;
  },
  progress,
  openFile: (filter) => openFile(core.FS, filter),
  saveFile: (filter) => saveFile(core.FS, filter, d.texts),
  askPassword: () => inputBox(d.texts.passwordCaption, d.texts.passwordPrompt, '', true),
  activePage: () => view.active,
  setActivePage: (page) => view.showPage(page),
  testTabVisible: () => view.testVisible,
  setTestTabVisible(visible) {
    view.setTestVisible(visible);
    for (const name of d.unlocked) {
      const b = document.querySelector(`#commands [data-name="${name}"]`);
      if (b) b.disabled = !visible;
    }
  },
  focusControl: (name) => view.focus(name),
  setTimerRunning(timer, running) {
    clearInterval(timers.get(timer));
    timers.delete(timer);
    if (running) timers.set(timer, setInterval(() => tick(timer), d.timers[timer - 1].interval));
  },
  timerRunning: (timer) => timers.has(timer),
  changed: (name) => view && view.changed(name),
  historyChanged: () => showHistory(),
  confirmWrite: (heading, lines) => confirmWrite(d.texts, heading, lines),
};

// A tick waits while a job runs, as the window's timers do, and never queues twice.
function tick(timer) {
  if (ticking.has(timer)) return;
  ticking.add(timer);
  core.run('tq_timer', null, timer).finally(() => ticking.delete(timer));
}

function language() {
  const asked = new URLSearchParams(location.search).get('lang');
  return asked === 'en' || asked === 'zh' ? asked : localStorage.getItem(LANGUAGE_KEY) ?? 'zh';
}

function draw() {
  d = core.page();
  setDialogTexts(d.texts);
  document.documentElement.lang = language() === 'en' ? 'en' : 'zh-CN';
  document.title = d.texts.title;
  $('caption-text').textContent = d.texts.title;
  const handlers = {
    click: (name) => core.click(name),
    pageChanged: (page) => core.run('tq_page_changed', null, page),
    columnSwitch: (label) => core.run('tq_column_switch', 'number', label),
    fieldExit: (name) => core.run('tq_field_exit', 'number', name),
    exportGrid: (grid, file) => saveBytes(file, new TextEncoder().encode(core.gridCsv(grid))),
  };
  const before = view;
  view = new PageView(core, d, handlers);
  if (before) {
    view.active = before.active;
    view.testVisible = before.testVisible;
  }
  view.build($('tabs'), $('page-area'));
  drawCommands();
  drawStatus(before ? [...$('status').children].map((s) => s.textContent) : null);
}

// A command button; its access key (Alt and the letter) underlined, as the window shows it.
function button(name, caption, hint, onClick) {
  const { text, key } = mnemonic(caption);
  const b = document.createElement('button');
  Object.assign(b, { type: 'button', title: hint ?? '', accessKey: key });
  const at = key ? text.indexOf(key) : -1;
  if (at >= 0) {
    const u = document.createElement('u');
    u.textContent = key;
    b.append(text.slice(0, at), u, text.slice(at + 1));
  } else {
    b.textContent = text;
  }
  b.dataset.name = name;
  b.addEventListener('click', onClick);
  return b;
}

function drawCommands() {
  const column = $('commands');
  column.replaceChildren();
  const picture = document.createElement('div');
  picture.id = 'picture';
  picture.dataset.name = 'Image1';
  picture.innerHTML = '<svg viewBox="0 0 40 64" width="40" height="64"><rect x="8" y="14" width="24" height="48" rx="4" fill="#333"/><rect x="24" y="2" width="4" height="14" fill="#333"/><rect x="12" y="20" width="16" height="12" fill="#9cc"/><g fill="#777"><circle cx="15" cy="40" r="2"/><circle cx="20" cy="40" r="2"/><circle cx="25" cy="40" r="2"/><circle cx="15" cy="46" r="2"/><circle cx="20" cy="46" r="2"/><circle cx="25" cy="46" r="2"/></g></svg>';
  picture.addEventListener('dblclick', () => core.run('tq_picture', null));
  const portLabel = document.createElement('div');
  portLabel.textContent = d.texts.portLabel;
  const portName = document.createElement('div');
  portName.className = 'port-name';
  portName.id = 'port-name';
  const connect = button('Connect', d.texts.connect, d.texts.connectHint, () => chooseSerialPort());
  connect.disabled = !('serial' in navigator);
  const demo = button('Demo', d.texts.demo, d.texts.demoHint, () => chooseDemo());
  column.append(picture, portLabel, connect, demo, portName);
  for (const c of d.commands) {
    if (WINDOW_ONLY.has(c.name)) continue;
    const b = button(c.name, c.caption, c.hint, () => (c.name === 'BWritev' ? write(core) : core.click(c.name)));
    b.disabled = !c.enabled && !(view.testVisible && d.unlocked.includes(c.name));
    if (c.name === 'BWritev') wireWriteButton(b, d.texts);
    column.append(b);
  }
  const undo = button('Undo', d.texts.undo, 'Ctrl+Z', () => core.click('Undo'));
  const redo = button('Redo', d.texts.redo, 'Ctrl+Shift+Z, Ctrl+Y', () => core.click('Redo'));
  column.append(undo, redo);
  const planExport = button('ChannelPlanExport', d.texts.planExport, '', () => core.click('ChannelPlanExport'));
  const planImport = button('ChannelPlanImport', d.texts.planImport, '', () => core.click('ChannelPlanImport'));
  const backup = button('Backup', d.texts.backup, d.texts.backupHint, () => downloadBackup());
  const spacer = document.createElement('div');
  spacer.className = 'spacer';
  const languageLabel = document.createElement('div');
  languageLabel.textContent = d.texts.language;
  const languageBox = document.createElement('select');
  languageBox.dataset.name = 'CBWindowLanguage';
  for (const [code, text] of [['zh', d.texts.chinese], ['en', 'English']]) {
    const option = document.createElement('option');
    Object.assign(option, { value: code, textContent: text, selected: code === language() });
    languageBox.append(option);
  }
  languageBox.addEventListener('change', () => setLanguage(languageBox.value));
  const compare = compareButton(button, core, d.texts);
  column.append(planExport, planImport, backup, compare, spacer, languageLabel, languageBox, versionLine(d.texts));
  showPort();
  showHistory();
}

// The caption names the file the settings came from and marks unsaved edits, as the window's
// does; undo and redo are there when there is a step.
let history = { modified: false, file: '', canUndo: false, canRedo: false };
function showHistory() {
  history = core.history();
  const file = history.file ? history.file.slice(history.file.lastIndexOf('/') + 1) : d.texts.noFile;
  const demo = portKind === 'demo' ? ` - ${d.texts.demo}` : '';
  $('caption-text').textContent = `${d.texts.title} - ${file}${history.modified ? '*' : ''}${demo}`;
  document.title = $('caption-text').textContent;
  for (const [name, can] of [['Undo', history.canUndo], ['Redo', history.canRedo]]) {
    const b = document.querySelector(`#commands [data-name="${name}"]`);
    if (b) b.disabled = !can;
  }
}

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo: the settings' history, in any field too.
document.addEventListener('keydown', (e) => {
  if (!(e.ctrlKey || e.metaKey) || e.altKey || !core || core.busy) return;
  const key = e.key.toLowerCase();
  const action = key === 'z' ? (e.shiftKey ? 'Redo' : 'Undo') : key === 'y' && !e.shiftKey ? 'Redo' : null;
  if (!action) return;
  e.preventDefault();
  // What is being typed counts first: the field's change goes to the core before the undo.
  document.activeElement?.dispatchEvent(new Event('change'));
  core.click(action);
});

// Closing the tab over unsaved edits: the browser asks (it lets a page ask nothing else).
window.addEventListener('beforeunload', (e) => {
  if (!history.modified) return;
  e.preventDefault();
  e.returnValue = '';
});

function drawStatus(texts) {
  const bar = $('status');
  bar.replaceChildren();
  d.panels.forEach((p, i) => {
    const span = document.createElement('span');
    span.style.width = `${p.width}px`;
    span.dataset.name = `StatusPanel${i}`;
    span.textContent = texts ? texts[i] : p.text;
    bar.append(span);
  });
}

function setLanguage(code) {
  localStorage.setItem(LANGUAGE_KEY, code);
  core.setLanguage(code);
  draw();
  view.buildRest();
}

// The port: the chosen one is shown, remembered, and named in the core's messages.
let portKind = '';
function showPort() {
  const names = { '': d.texts.noPort, demo: d.texts.demo, serial: d.texts.serialPort };
  $('port-name').textContent = names[portKind] ?? portKind;
  $('notice').hidden = portKind !== 'demo' && 'serial' in navigator;
  $('notice').textContent = portKind === 'demo' ? d.texts.demoOn : d.texts.noSerial;
  showHistory();
}

function usePort(port, kind, remember) {
  line.choose(port);
  portKind = kind;
  core.setPortName(kind === 'demo' ? 'DEMO' : kind === 'serial' ? 'USB' : '');
  if (remember !== undefined) localStorage.setItem(PORT_KEY, JSON.stringify(remember));
  showPort();
}

async function chooseSerialPort() {
  try {
    const port = await navigator.serial.requestPort();
    usePort(port, 'serial', port.getInfo());
    return port;
  } catch (e) {
    return null;  // the person closed the chooser
  }
}

async function chooseDemo() {
  const { SimPort } = await import('./sim_port.js');
  usePort(await SimPort.create({ demo: true }), 'demo', 'demo');
}

// The port chosen on an earlier visit, when the browser still allows it.
async function rememberedPort() {
  const remembered = JSON.parse(localStorage.getItem(PORT_KEY) ?? 'null');
  if (remembered === 'demo') return chooseDemo();
  if (!remembered || !('serial' in navigator)) return;
  const ports = await navigator.serial.getPorts();
  const same = ports.find((p) => {
    const info = p.getInfo();
    return info.usbVendorId === remembered.usbVendorId && info.usbProductId === remembered.usbProductId;
  });
  if (same) usePort(same, 'serial');
}

async function downloadBackup() {
  const path = core.lastBackup();
  if (!path) {
    await messageBox(1, d.texts.backup, d.texts.noBackup, false);
    return;
  }
  await saveBytes(path.slice(path.lastIndexOf('/') + 1), core.FS.readFile(path));
}

async function start() {
  installWaits(host);
  core = await loadCore(host);
  prepareFiles(core.FS);
  core.setLanguage(language());
  core.onBusy = (busy) => {
    $('busy').hidden = !busy;
    if (!busy) view.drawSoon();
  };
  core.afterJob = () => deliverSaves(core.FS);
  installSpinBoxes(core, () => d);
  installTestPage(core, line);
  installTransfers(host, core, line, () => d.texts);
  draw();
  $('loading').remove();
  host.setTimerRunning(1, d.timers[0].running);
  // When the first page took input, and when all were built (ms since the page was asked for).
  window.tq350 = { core, view: () => view, line, usable: performance.now() };
  document.dispatchEvent(new Event('tq350-usable'));
  keepOffline();
  await rememberedPort();
  setTimeout(() => {
    view.buildRest();
    window.tq350.ready = performance.now();
    document.dispatchEvent(new Event('tq350-ready'));
  }, 0);
}

start();
