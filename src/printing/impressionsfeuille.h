#pragma once
#include "printing/instantanefeuille.h"
#include "printing/listeaffichage.h"

// The other printed sheets of the shown term, each one page from the snapshot.
namespace ImpressionListe {
// The pupil list, portrait, 11000 x 16200. `dernierDevoirAvecBilan` is the value the last
// grade-sheet print left: it moves the frame up and shrinks the type.
Impression::Page page(const InstantaneFeuille &feuille, int dernierDevoirAvecBilan);
} // namespace ImpressionListe

namespace ImpressionAppreciations {
// The appreciations sheet, landscape, 10900 x 16200.
Impression::Page page(const InstantaneFeuille &feuille);
} // namespace ImpressionAppreciations

namespace ImpressionPaysage {
// The x of assignment 2 and the step between assignment columns.
struct Colonnes {
    int pos = 0;
    int espace = 0;
    bool operator==(const Colonnes &) const = default;
};
Colonnes colonnes(int d, bool bonusMalus);
// The grade sheet in landscape, 11000 x 16200, one row per named pupil.
Impression::Page page(const InstantaneFeuille &feuille);
} // namespace ImpressionPaysage

// Size classes of the landscape and appreciations sheets, by the number of named pupils.
struct ClasseTaille {
    double pas;           // between rows
    int bandes;           // grey bands
    double pasBandes, hauteurBande;
    double debutPied;     // first statistics row
    double doubleRegle;   // y of the double rule above the statistics, 0 for none
};
ClasseTaille classeTaille(int n);
