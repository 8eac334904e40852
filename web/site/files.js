// The person's files as the core sees them: a chosen file is copied into the module's memory
// file system, in a folder of its own, and the core is given its name there; a file the core
// saves there goes to the person's choice once the job is over. Where the browser lets a page
// write files (the File System Access API) the file chosen is written in place, the file that
// was opened offered first; elsewhere the browser downloads it under its name.
import { inputBox } from './dialogs.js';

let folders = 0;
let opened = null;     // { name, handle } of the file opened last
let saves = [];        // { folder, handle, seeded }

// "数据文件(*.ini)|*.ini" -> { description, extensions: ['.ini'] }
function parseFilter(filter) {
  const [description, patterns = ''] = filter.split('|');
  const extensions = patterns.split(';').map((p) => p.trim().replace(/^\*/, '')).filter((p) => p.startsWith('.'));
  return { description, extensions };
}

function pickerTypes({ description, extensions }) {
  return extensions.length ? [{ description, accept: { 'application/octet-stream': extensions } }] : undefined;
}

function freshFolder(FS) {
  const folder = `/files/${++folders}`;
  FS.mkdirTree(folder);
  FS.chdir(folder);
  return folder;
}

function aborted(e) {
  if (e && e.name === 'AbortError') return null;
  throw e;
}

// The name of the chosen file in a fresh folder, or null when the person chose none.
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
  const bytes = new Uint8Array(await file.arrayBuffer());
  freshFolder(FS);
  FS.writeFile(file.name, bytes);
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

// The name to save under in a fresh folder, or null when the person chose none. A file that
// exists already is copied in first, so the core asks before replacing it and keeps what else
// it holds, as on the desktop.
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
    const folder = freshFolder(FS);
    const seeded = old.byteLength > 0 ? new Uint8Array(old) : null;
    if (seeded) FS.writeFile(handle.name, seeded);
    saves.push({ folder, handle, seeded });
    return handle.name;
  }
  const name = await inputBox(texts.save, texts.fileName, suggested ?? '');
  if (!name) return null;
  const folder = freshFolder(FS);
  saves.push({ folder, handle: null, seeded: null });
  return name.replace(/[\\/]/g, '_');
}

// After a job: what it saved goes out.
export async function deliverSaves(FS) {
  const due = saves;
  saves = [];
  for (const { folder, handle, seeded } of due) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const bytes = FS.readFile(`${folder}/${name}`);
      if (seeded && sameBytes(bytes, seeded)) continue;
      await saveBytes(name, bytes, handle);
    }
  }
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

// Bytes out under a name: into the given file, or the browser's save picker, or a download.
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
