// The person's files as the core sees them: every file chosen is copied into one folder of the
// module's memory file system and the core is given its name there, so the messages show the
// name and a later "save to the file the settings came from" finds it again. After each job,
// a file there that the job wrote goes out: into the browser's file it came from where the
// browser lets a page write files (the File System Access API), else as a download under its
// name.
import { inputBox } from './dialogs.js';

const FOLDER = '/files';
const known = new Map();  // name -> { handle (or null), bytes as last copied in or sent out }
let opened = null;        // { name, handle } of the file opened last

export function prepareFiles(FS) {
  FS.mkdirTree(FOLDER);
  FS.chdir(FOLDER);
}

// "数据文件(*.ini)|*.ini" -> { description, extensions: ['.ini'] }
function parseFilter(filter) {
  const [description, patterns = ''] = filter.split('|');
  const extensions = patterns.split(';').map((p) => p.trim().replace(/^\*/, '')).filter((p) => p.startsWith('.'));
  return { description, extensions };
}

function pickerTypes({ description, extensions }) {
  return extensions.length ? [{ description, accept: { 'application/octet-stream': extensions } }] : undefined;
}

function aborted(e) {
  if (e && e.name === 'AbortError') return null;
  throw e;
}

// The file's bytes in the folder under its name, or no file at all.
function put(FS, name, bytes, handle) {
  const path = `${FOLDER}/${name}`;
  if (bytes) FS.writeFile(path, bytes);
  else if (FS.analyzePath(path).exists) FS.unlink(path);
  known.set(name, { handle, bytes });
}

// The name of the chosen file, or null when the person chose none.
export async function openFile(FS, filter) {
  const parsed = parseFilter(filter);
  let file, handle = null;
  if (window.showOpenFilePicker) {
    try {
      [handle] = await window.showOpenFilePicker({ types: pickerTypes(parsed) });
    } catch (e) {
      return aborted(e);
    }
    file = await handle.getFile();
  } else {
    file = await chooseWithInput(parsed.extensions.join(','));
    if (!file) return null;
  }
  put(FS, file.name, new Uint8Array(await file.arrayBuffer()), handle);
  opened = { name: file.name, handle };
  return file.name;
}

function chooseWithInput(accept) {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.addEventListener('cancel', () => resolve(null), { once: true });
    input.click();
  });
}

// The name to save under, or null when the person chose none. A file that is there already is
// copied in first, so the core asks before replacing it and keeps what else it holds, as on the
// desktop. The file opened last is offered first.
export async function saveFile(FS, filter, texts) {
  const parsed = parseFilter(filter);
  const suggested = opened && parsed.extensions.some((x) => opened.name.toLowerCase().endsWith(x)) ? opened.name : undefined;
  if (window.showSaveFilePicker) {
    let handle;
    try {
      handle = await window.showSaveFilePicker({ suggestedName: suggested, startIn: opened?.handle ?? undefined, types: pickerTypes(parsed) });
    } catch (e) {
      return aborted(e);
    }
    const old = await handle.getFile().then((f) => f.arrayBuffer()).catch(() => new ArrayBuffer(0));
    put(FS, handle.name, old.byteLength ? new Uint8Array(old) : null, handle);
    return handle.name;
  }
  const typed = await inputBox(texts.save, texts.fileName, suggested ?? '');
  if (!typed) return null;
  const name = typed.replace(/[\\/]/g, '_');
  // Without file access the page holds no file of the person's: one of this name is a new one.
  if (!known.has(name)) put(FS, name, null, null);
  return name;
}

// After a job: what it wrote goes out.
export async function deliverSaves(FS) {
  for (const name of FS.readdir(FOLDER)) {
    if (name === '.' || name === '..') continue;
    const bytes = FS.readFile(`${FOLDER}/${name}`);
    const was = known.get(name);
    if (was && was.bytes && sameBytes(bytes, was.bytes)) continue;
    known.set(name, { handle: was?.handle ?? null, bytes });
    await saveBytes(name, bytes, was?.handle ?? null);
  }
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

// Bytes out under a name: into the given file, or one the browser's save picker gives (when
// handle is undefined), or a download.
export async function saveBytes(name, bytes, handle = undefined) {
  if (handle === undefined && window.showSaveFilePicker) {
    try {
      handle = await window.showSaveFilePicker({ suggestedName: name });
    } catch (e) {
      return aborted(e);
    }
  }
  if (handle) {
    const writable = await handle.createWritable();
    await writable.write(bytes);
    await writable.close();
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes]));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}
