/*
 * Moves one parameter-memory sector over the link as a fixed command sequence. It first selects
 * the sector with FL_E and checks the echoed digit. A read then sends the read request and takes
 * the block. A write waits for 'O', sends the raw sector and waits for 'o', then sends the flash
 * command and waits for 'O'.
 */
#include "link/sector_commands.h"

#include <string>

#include "link/exchange.h"

namespace tq {
namespace {

constexpr std::string_view kRead = "R24C00001000\r";
constexpr std::string_view kWrite = "W24C00001000\r";
constexpr std::string_view kFlash = "W_FLASH\r";
constexpr std::string_view kFlush = "FLUSH\r";
constexpr int kFlashAckReads = 3;

// "FL_E%d\r" and the echo of the sector's digit.
bool selectSector(SerialLink& link, int sector) {
    SendCommand(link, "FL_E" + std::to_string(sector) + "\r");
    return ExpectAck(link, static_cast<char>('0' + sector));
}

}  // namespace

bool ReadSector(Shell& shell, SerialLink& link, int sector,
                std::span<std::uint8_t, kSectorSize> buffer) {
    bool ok = selectSector(link, sector);
    if (ok) {
        SendCommand(link, kRead);
        ok = ReadBlock(link, buffer);
    }
    if (ok) return true;
    shell.message(Icon::Error, kErrorCaption, "读取数据失败");
    link.CloseCommPort();
    return false;
}

bool WriteSector(SerialLink& link, int sector, std::span<const std::uint8_t, kSectorSize> data) {
    if (!selectSector(link, sector)) return false;
    SendCommand(link, kWrite);
    if (!ExpectAck(link, 'O')) return false;
    // Drops any unread reply bytes before the sector goes out, so the 'o' check sees only the
    // answer to the data.
    link.PurgeReceive();
    link.WriteBytes(data);
    if (!ExpectAck(link, 'o')) return false;
    SendCommand(link, kFlash);
    // The flash acknowledgement is read up to three times; the first 'O' ends the write with
    // success.
    for (int i = 0; i < kFlashAckReads; ++i)
        if (ExpectAck(link, 'O')) return true;
    return false;
}

void SendFlush(SerialLink& link) {
    SendCommand(link, kFlush);
    link.WaitMs(30);
}

}  // namespace tq
