// The page's spin boxes as the window's: the arrows (and the arrow keys and the wheel) step
// from the value shown by the setting's increment, whatever the lowest value is (a number field
// of the browser steps from its min attribute: 1000 + 100 would give 1010 for CE_WAVE, whose
// lowest value is 10), and the model clamps to the range. CE_WAVE steps by CE_SineWaveStep.
// Every value typed or stepped that lies in the range goes to the core at once, as the
// window's spin boxes report each value: a calibration value's command reaches the terminal
// while the person types, not only when the field is left.
export function installSpinBoxes(core, description) {
  const area = document.getElementById('page-area');
  const spin = (e) => (e.target instanceof HTMLInputElement && e.target.type === 'number' ? e.target : null);

  const beforeStep = (e) => {
    const input = spin(e);
    if (!input) return;
    input.removeAttribute('min');
    input.removeAttribute('max');
    input.setAttribute('value', input.value);  // the base the browser steps from
    if (input.dataset.setting === 'CE_WAVE') input.step = core.call('tq_sine_wave_increment', 'number');
  };
  for (const type of ['pointerdown', 'keydown', 'wheel', 'focusin']) area.addEventListener(type, beforeStep, { capture: true, passive: true });

  area.addEventListener('input', (e) => {
    const input = spin(e);
    if (!input) return;
    const def = description().settings[input.dataset.setting];
    if (!def || !/^-?\d+$/.test(input.value.trim())) return;  // a number half typed waits
    const value = Number(input.value);
    if (value < def.min || value > def.max) return;
    input.setAttribute('value', input.value);
    core.edit('tq_edit_spin', input.dataset.setting, input.value);
  });
}
