// Reading a channel plan of 1000 rows in CHIRP's layout with the rows that do not fit left out
// (--skip-invalid): 32 rows taken, every other row refused, most for want of a channel, some
// for a frequency off the raster or a mode the terminal lacks. The whole command, with its
// parameter file and one line a row left out, is timed as the README says.
#include <benchmark/benchmark.h>

#include <string>

#include "programming/channel_plan.h"

namespace {

std::string thousandRows() {
    std::string csv =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
        "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    for (int i = 0; i < 1000; ++i) {
        const char* frequency = i % 7 == 3 ? "446.006250" : "446.012500";
        const char* mode = i % 11 == 5 ? "AM" : "NFM";
        csv += std::to_string(i) + ",Channel " + std::to_string(i) + "," + frequency +
               ",,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone," + mode + ",12.50,,5.0W,,,,,\r\n";
    }
    return csv;
}

void BM_ReadThousandRowsSkippingInvalid(benchmark::State& st) {
    const std::string csv = thousandRows();
    for (auto _ : st) {
        const tq::ChannelPlan plan = tq::readChannelPlan(csv, tq::PlanOptions{true, 0});
        benchmark::DoNotOptimize(tq::skippedRows(plan));
    }
}
BENCHMARK(BM_ReadThousandRowsSkippingInvalid)->Unit(benchmark::kMillisecond);

void BM_ReadThousandRowsRenumbered(benchmark::State& st) {
    const std::string csv = thousandRows();
    for (auto _ : st) benchmark::DoNotOptimize(tq::readChannelPlan(csv, tq::PlanOptions{true, 1}));
}
BENCHMARK(BM_ReadThousandRowsRenumbered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
