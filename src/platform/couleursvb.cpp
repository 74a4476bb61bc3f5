/*
 * Returns the table entry for n & 15. Only the low four bits count, so 17 picks entry 1.
 */
#include "platform/couleursvb.h"

namespace CouleursVB {
quint32 couleurStandard(int n)
{
    static constexpr quint32 kStandard[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return kStandard[n & 15];
}
} // namespace CouleursVB
