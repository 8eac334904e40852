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

}  // namespace

BENCHMARK_MAIN();
