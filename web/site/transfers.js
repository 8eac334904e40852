// Transfers into the terminal from the page. A picture that is not an exact 240 x 320 24-bit
// bitmap is decoded by the browser (its EXIF orientation applied, its colours as stored), the
// core scales the pixels (tq_fit_picture) and the preview shows what the terminal will get,
// fitted with black bars or cropped, as the window's preview does; nothing goes unless the
// person agrees. While a job holds the port, closing the tab asks first: the transfer would
// be cut off.
const UNREADABLE = -1, DECLINED = 0, FIT = 1, CROP = 2;
const WIDTH = 240, HEIGHT = 320;

// texts(): the page's texts, for the dialog's buttons.
export function installTransfers(host, core, line, texts) {
  host.previewPicture = (path) => previewPicture(core, path, texts());
  window.addEventListener('beforeunload', (e) => {
    if (!core.busy || !line.open_) return;
    e.preventDefault();
    e.returnValue = '';
  });
}

// The picture's pixels (red, green, blue, alpha, not premultiplied), or null when the browser
// cannot decode the file.
export async function decodePicture(bytes) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  } catch (e) {
    return null;
  }
  const { width, height } = bitmap;
  const canvas = new OffscreenCanvas(width, height);
  const g = canvas.getContext('2d', { willReadFrequently: true });
  g.drawImage(bitmap, 0, 0);
  bitmap.close();
  return { width, height, data: g.getImageData(0, 0, width, height).data };
}

// The core's conversion of the pixels handed over last: 240 x 320 x 3 bytes.
function converted(core, fit) {
  const at = core.module._tq_fit_picture(fit);
  return core.module.HEAPU8.slice(at, at + WIDTH * HEIGHT * 3);
}

// Hands the pixels to the core; false when it has no room for them.
function handOver(core, picture) {
  const at = core.module._tq_picture_pixels(picture.width, picture.height);
  if (!at) return false;
  core.module.HEAPU8.set(picture.data, at);
  return true;
}

// The answer the core's picture source takes.
async function previewPicture(core, path, pageTexts) {
  const picture = await decodePicture(core.FS.readFile(path));
  if (!picture || !handOver(core, picture)) return UNREADABLE;
  return showPreview(core, picture, pageTexts);
}

let dialog = null;

function buildDialog() {
  dialog = document.createElement('dialog');
  dialog.id = 'picture-preview';
  dialog.innerHTML = `<form method="dialog">
    <div class="dialog-caption" id="picture-caption"></div>
    <div class="dialog-body">
      <canvas id="picture-shown" width="${WIDTH}" height="${HEIGHT}" style="border: 2px inset var(--line); background: #000"></canvas>
      <div style="display: flex; flex-direction: column; gap: 6px">
        <div id="picture-size"></div>
        <label><input type="radio" name="fit" value="${FIT}" id="picture-fit" checked> <span></span></label>
        <label><input type="radio" name="fit" value="${CROP}" id="picture-crop"> <span></span></label>
      </div>
    </div>
    <div class="dialog-buttons"><button value="ok" id="picture-ok"></button><button value="cancel" id="picture-cancel"></button></div>
  </form>`;
  document.body.append(dialog);
}

function showPreview(core, picture, pageTexts) {
  if (!dialog) buildDialog();
  const texts = JSON.parse(core.call('tq_picture_texts', 'string'));
  dialog.querySelector('#picture-caption').textContent = texts.caption;
  dialog.querySelector('#picture-size').textContent = texts.size.replace('%1', picture.width).replace('%2', picture.height);
  dialog.querySelector('#picture-fit + span').textContent = texts.fit;
  dialog.querySelector('#picture-crop + span').textContent = texts.crop;
  dialog.querySelector('#picture-ok').textContent = pageTexts.ok;
  dialog.querySelector('#picture-cancel').textContent = pageTexts.cancel;
  const g = dialog.querySelector('#picture-shown').getContext('2d');
  let fit = FIT;
  const show = () => {
    const rgb = converted(core, fit);
    const image = g.createImageData(WIDTH, HEIGHT);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      image.data[j] = rgb[i];
      image.data[j + 1] = rgb[i + 1];
      image.data[j + 2] = rgb[i + 2];
      image.data[j + 3] = 255;
    }
    g.putImageData(image, 0, 0);
  };
  // Starts fitted: nothing of the picture is lost until the person chooses otherwise.
  dialog.querySelector('#picture-fit').checked = true;
  const choose = (e) => {
    fit = Number(e.target.value);
    show();
  };
  dialog.addEventListener('change', choose);
  show();
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.removeEventListener('change', choose);
      resolve(dialog.returnValue === 'ok' ? fit : DECLINED);
    }, { once: true });
    dialog.showModal();
    dialog.querySelector('#picture-ok').focus();
  });
}
