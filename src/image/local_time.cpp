/*
 * Reads the system clock and splits it into local fields, adding 1900 to tm_year and 1 to tm_mon.
 */
#include "image/local_time.h"

#include <ctime>

namespace tq {

LocalTime localTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                     parts.tm_min};
}

}  // namespace tq
