#pragma once
// GBK (code page 936) as glibc's CP936 maps it, as a table: the two-byte codes, lead
// 0x81..0xFE by trail 0x40..0xFE, each the BMP character it stands for (0: none). Besides
// these, 0x00..0x7F are ASCII and 0x80 alone is the euro sign. The mapping is one to one, so
// encoding is this table turned round.
#include <cstddef>
#include <cstdint>

namespace tq::cp936 {

inline constexpr unsigned kFirstLead = 0x81, kLastLead = 0xFE;
inline constexpr unsigned kFirstTrail = 0x40, kLastTrail = 0xFE;
inline constexpr std::size_t kLeads = kLastLead - kFirstLead + 1;
inline constexpr std::size_t kTrails = kLastTrail - kFirstTrail + 1;
inline constexpr unsigned char kEuroByte = 0x80;
inline constexpr char32_t kEuro = 0x20AC;

extern const std::uint16_t kDecode[kLeads * kTrails];

}  // namespace tq::cp936
