// How long the settings model takes for what a read or a file load does to it.
#include <benchmark/benchmark.h>

#include "settings/catalogue.h"
#include "settings/presets.h"
#include "settings/settings_model.h"

namespace {

void BM_ConstructModel(benchmark::State& state) {
    for (auto _ : state) {
        tq::SettingsModel m;
        benchmark::DoNotOptimize(&m);
    }
}
BENCHMARK(BM_ConstructModel);

// Every channel text set by name, as decoding sector 0 does.
void BM_SetChannelTexts(benchmark::State& state) {
    tq::SettingsModel m;
    int observed = 0;
    m.observe([&](const std::string&, tq::Change) { ++observed; });
    const tq::GbkText a = tq::gbk("4000125"), b = tq::gbk("4100125");
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (int n = 1; n <= 32; ++n) {
            m.setText(tq::memberName("Efreq", n), flip ? a : b);
            m.setText(tq::memberName("ERfreq", n), flip ? a : b);
        }
    }
    benchmark::DoNotOptimize(observed);
}
BENCHMARK(BM_SetChannelTexts);

void BM_PresetsAndReset(benchmark::State& state) {
    tq::SettingsModel m;
    for (auto _ : state) {
        tq::applyPreset(m, tq::Preset::NoMenus);
        m.resetToDefaults();
    }
}
BENCHMARK(BM_PresetsAndReset);

// A plan import of 32 whole channels, undone and redone: one iteration is one undo and one redo.
void BM_UndoPlanImport(benchmark::State& state) {
    tq::SettingsModel m;
    int observed = 0;
    m.observe([&](const std::string&, tq::Change) { ++observed; });
    {
        tq::EditStep import(m);
        for (int n = 1; n <= 32; ++n) {
            m.setText(tq::memberName("Efreq", n), tq::gbk("4301250"));
            m.setText(tq::memberName("ERfreq", n), tq::gbk("4301250"));
            m.setText(tq::memberName("EChName", n), tq::gbk("信道"));
            m.setValue(tq::memberName("CB_CH", n), 17);
            for (const char* flag : {"CB_A", "CB_vox", "CB_DAT", "CB_ENC", "CB_tran", "CB_scan", "CB_show", "CB_OVCM"})
                m.setChecked(tq::memberName(flag, n), !m.checked(tq::memberName(flag, n)));
        }
    }
    for (auto _ : state) {
        (void)m.undo();
        (void)m.redo();
    }
    benchmark::DoNotOptimize(observed);
}
BENCHMARK(BM_UndoPlanImport);

}  // namespace

BENCHMARK_MAIN();
