/*
 * Moves the record sectors over the link. ReadPhoneBook reads seven sectors in a fixed order into
 * the grids, and into a raw image when one is given; WritePhoneBook rebuilds the two phone-book
 * sectors from the grid and writes them.
 */
#include "programming/record_transfer.h"

#include "link/sector_commands.h"
#include "programming/record_grids.h"

namespace tq {
namespace {

// The phone book first, so that every look-up of the later sectors finds the terminal's names.
constexpr int kReadOrder[] = {1, 2, 3, 4, 7, 5, 6};
// Seven sectors at 12 each add 84 to the progress.
constexpr int kProgressPerSector = 12;

}  // namespace

bool ReadPhoneBook(TerminalContext& ctx, Progress& progress, TerminalMemory* raw) {
    ParamImage buffer{};
    for (int sector : kReadOrder) {
        if (ctx.shell.cancelRequested()) return false;
        if (!ReadSector(ctx.shell, ctx.link, sector, buffer)) return false;
        progress.add(kProgressPerSector);
        showRecordSector(ctx.model, sector, buffer);
        // raw is indexed by sector number, so only entries 1 to 7 are filled here.
        if (raw) (*raw)[static_cast<std::size_t>(sector)] = buffer;
    }
    return true;
}

bool WritePhoneBook(TerminalContext& ctx, SentSectors* sent) {
    for (int sector : kPhoneBookSectors) {
        const ParamImage bytes = phoneBookSector(ctx.model, sector);
        if (sent) sent->add(sector, bytes);
        if (!WriteSector(ctx.link, sector, bytes)) return false;
    }
    return true;
}

}  // namespace tq
