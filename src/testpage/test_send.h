#pragma once
// How a test-page command goes out: most with WriteBytes alone, some after discarding what is
// waiting on the receive side (SendCommand). Nothing is read back.
#include <string_view>

#include "link/exchange.h"

namespace tq {

enum class Send { Plain, Purged };

// True when every byte was written.
inline bool sendTestCommand(SerialLink& link, Send how, std::string_view command) {
    return how == Send::Purged ? SendCommand(link, command) : link.WriteBytes(command) == command.size();
}

}  // namespace tq
