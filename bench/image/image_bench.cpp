// How long decoding and encoding sector 0 take, the work a read and a write do between transfers.
#include <benchmark/benchmark.h>

#include <random>

#include "image/field_codes.h"
#include "image/sector0_codec.h"
#include "settings/settings_model.h"

namespace {

// Fills every byte from a Mersenne Twister seeded with 7, so each run and both sector benchmarks
// start from the same bytes.
tq::ParamImage randomSector() {
    std::mt19937 rng(7);
    tq::ParamImage s{};
    for (auto& b : s) b = static_cast<std::uint8_t>(rng());
    return s;
}

void BM_DecodeSector0(benchmark::State& state) {
    const tq::ParamImage sector = randomSector();
    tq::SettingsModel model;
    tq::StatusCopy copy;
    for (auto _ : state) {
        // The same sector is decoded into the same model and copy on each iteration; DoNotOptimize
        // on the copy keeps the call from being dropped.
        tq::decodeSector0(sector, model, copy);
        benchmark::DoNotOptimize(&copy);
    }
}
BENCHMARK(BM_DecodeSector0);

void BM_EncodeSector0(benchmark::State& state) {
    tq::ParamImage sector = randomSector();
    tq::SettingsModel model;
    tq::StatusCopy copy;
    const tq::EncodeOptions options{.calibration = true, .now = {2024, 1, 1, 0, 0}};
    for (auto _ : state) {
        tq::encodeSector0(model, sector, copy, options);
        benchmark::DoNotOptimize(sector.data());
    }
}
BENCHMARK(BM_EncodeSector0);

void BM_GroupCodeMixed(benchmark::State& state) {
    std::uint32_t code = 0;
    for (auto _ : state) {
        // Steps by 7919 modulo 14691000, so the code stays within 0 to 14690999 and changes on
        // each iteration: 0, 7919, 15838, and so on.
        code = (code + 7919) % 14691000;
        // Times a decode and a re-encode together, both under the Mixed scheme.
        benchmark::DoNotOptimize(tq::codes::encodeGroup(
            tq::codes::decodeGroup(code, tq::codes::GroupScheme::Mixed),
            tq::codes::GroupScheme::Mixed));
    }
}
BENCHMARK(BM_GroupCodeMixed);

}  // namespace

BENCHMARK_MAIN();
