// Saving and loading a full parameter file (1002 keys), through the same operations the
// buttons use, on a file in the temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "paramfile/ini_document.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_values.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        char pattern[] = "/tmp/tq350-bench-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

void BM_SaveParamFile(benchmark::State& st) {
    TempDir dir;
    const std::string file = dir.path + "/p.ini";
    tq::SettingsModel model;
    for (auto _ : st) {
        tq::RecordingShell shell;
        shell.files.push_back(file);
        benchmark::DoNotOptimize(tq::saveParamFile(model, shell));  // replaces after the first
    }
}
BENCHMARK(BM_SaveParamFile)->Unit(benchmark::kMillisecond);

void BM_LoadParamFile(benchmark::State& st) {
    TempDir dir;
    const std::string file = dir.path + "/p.ini";
    tq::SettingsModel model;
    {
        tq::RecordingShell shell;
        shell.files.push_back(file);
        tq::saveParamFile(model, shell);
    }
    tq::AppState state;
    state.testUnlocked = true;
    for (auto _ : st) {
        tq::RecordingShell shell;
        shell.page = tq::Page::Test;
        shell.files.push_back(file);
        benchmark::DoNotOptimize(tq::loadParamFile(model, state, shell));
    }
}
BENCHMARK(BM_LoadParamFile)->Unit(benchmark::kMillisecond);

// The in-memory part alone, without the disk: all keys into an empty document and out again.
void BM_WriteAndReadDocument(benchmark::State& st) {
    tq::SettingsModel model;
    for (auto _ : st) {
        tq::IniDocument doc;
        std::vector<tq::RefusedValue> refused;
        if (!tq::writeParams(model, doc, refused)) st.SkipWithError("a start-up value cannot stand in the file");
        tq::IniDocument back(doc.bytes());
        tq::readParams(model, back, true);
    }
}
BENCHMARK(BM_WriteAndReadDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
