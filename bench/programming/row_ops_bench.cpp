// The row operations on a full channel list (every channel filled, every other one flagged), through the
// settings model as the window uses it, with one observer standing in for the window's widgets:
// a paste of 32 channel rows, inserting and deleting a row at channel 1, a paste of 100
// phone-book rows, and a find over all settings (by a value, by an English caption, and one that
// finds nothing). Each paste takes turns with the rows in another order, so it changes them.
// Median and worst of the repetitions, in milliseconds.
//
//   row_ops_bench [repetitions, default 50]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "programming/find_settings.h"
#include "programming/row_ops.h"
#include "settings/settings_model.h"
#include "text/gbk_text.h"

namespace {

using Clock = std::chrono::steady_clock;

void fill(tq::SettingsModel& m) {
    for (int n = 1; n <= 32; ++n) {
        const std::string i = std::to_string(n);
        m.setText("EChName" + i, tq::gbk("channel " + i));
        m.setText("Efreq" + i, tq::gbk(std::to_string(4000000 + n * 125)));
        m.setText("ERfreq" + i, tq::gbk(std::to_string(4100000 + n * 125)));
        m.setValue("CB_CH" + i, n % 50);
        for (const char* flag : {"CB_A", "CB_vox", "CB_DAT", "CB_ENC", "CB_tran", "CB_scan", "CB_show", "CB_OVCM"})
            m.setChecked(flag + i, n % 2 == 0);
    }
    for (int r = 1; r <= 100; ++r) {
        m.setCell("SGPhoneBook", 1, r, tq::gbk("name " + std::to_string(r)));
        m.setCell("SGPhoneBook", 2, r, tq::gbk(std::to_string(13800000000LL + r)));
    }
}

// job is timed; afterwards (untimed) undo puts the settings back when asked, so every repetition
// works on the full list.
void measure(const char* what, int repetitions, const std::function<void(tq::SettingsModel&)>& job,
             bool undoAfter = false) {
    tq::SettingsModel model;
    fill(model);
    long observed = 0;
    model.observe([&](const std::string&, tq::Change) { ++observed; });
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        job(model);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (undoAfter && !model.undo()) std::abort();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-36s median %7.3f ms   max %7.3f ms   (%ld changes heard)\n", what, ms[ms.size() / 2], ms.back(),
                observed);
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    tq::SettingsModel source;
    fill(source);
    const std::string channels = tq::copyRows(source, tq::RowTable::Channels, 1, 32);
    tq::SettingsModel otherBook;
    fill(otherBook);
    tq::deleteRows(otherBook, tq::RowTable::PhoneBook, 1, 1);
    const std::string phoneBook = tq::copyRows(otherBook, tq::RowTable::PhoneBook, 1, 100);
    tq::SettingsModel other;
    fill(other);
    tq::deleteRows(other, tq::RowTable::Channels, 1, 1);
    const std::string shifted = tq::copyRows(other, tq::RowTable::Channels, 1, 32);
    int turn = 0;
    measure("paste of 32 channel rows", repetitions, [&](tq::SettingsModel& m) {
        const auto outcome = tq::pasteRows(m, tq::RowTable::Channels, 1, 32, turn++ % 2 ? channels : shifted);
        if (!outcome.refused.empty()) std::abort();
    });
    measure("insert of a row at channel 1", repetitions,
            [](tq::SettingsModel& m) { tq::insertRows(m, tq::RowTable::Channels, 1, 1); }, true);
    measure("delete of channel 1", repetitions,
            [](tq::SettingsModel& m) { tq::deleteRows(m, tq::RowTable::Channels, 1, 1); }, true);
    const std::string ownBook = tq::copyRows(source, tq::RowTable::PhoneBook, 1, 100);
    measure("paste of 100 phone-book rows", repetitions, [&](tq::SettingsModel& m) {
        if (!tq::pasteRows(m, tq::RowTable::PhoneBook, 1, 100, turn++ % 2 ? ownBook : phoneBook).refused.empty())
            std::abort();
    });
    // Every setting looked at, every grid cell and both languages' captions compared.
    std::size_t hits = 0;
    for (const char* query : {"channel 1", "Sub-audio", "no such thing"}) {
        measure((std::string("find \"") + query + "\"").c_str(), repetitions,
                [&](tq::SettingsModel& m) { hits += tq::findSettings(m, query).size(); });
    }
    return hits > 0 ? 0 : 1;
}
