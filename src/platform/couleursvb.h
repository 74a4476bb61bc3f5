#pragma once
#include <QtGlobal>

// Colours as the class files store them: &H00BBGGRR, or a system colour &H800000nn.
namespace CouleursVB {
inline constexpr quint32 FondFenetre = 0x80000005;   // window background
inline constexpr quint32 FaceBouton = 0x8000000F;    // button face
inline constexpr quint32 TexteFenetre = 0x80000008;  // window text
// The 16 standard colours by number.
quint32 couleurStandard(int n);
inline constexpr int rouge(quint32 c) { return int(c & 0xFF); }
inline constexpr int vert(quint32 c) { return int((c >> 8) & 0xFF); }
inline constexpr int bleu(quint32 c) { return int((c >> 16) & 0xFF); }
} // namespace CouleursVB
