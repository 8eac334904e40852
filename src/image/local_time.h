#pragma once
// The PC's local date and time, as the time-of-write bytes of sector 0 take it.
#include <functional>

namespace tq {

struct LocalTime {
    int year = 0;    // four digits
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
};

using Clock = std::function<LocalTime()>;

// The system's local time now.
LocalTime localTimeNow();

}  // namespace tq
