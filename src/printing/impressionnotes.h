#pragma once
#include "printing/instantanefeuille.h"
#include "printing/listeaffichage.h"

// The grade sheet of the shown term on one portrait page: heading, frame, one of five table
// layouts chosen by the number of named pupils n and the last assignment with statistics d,
// and the dated footer. Page units 11000 x 16200.
namespace ImpressionNotes {

enum class Disposition { A, B, C, D, E }; // E: 47 to 50 pupils and 7 to 10 assignments

Disposition choix(int n, int d);

// The x of assignment columns 2 onwards: X0 + (k - 2) * W.
struct Colonnes {
    int x0 = 0;
    int pas = 0;
    bool operator==(const Colonnes &) const = default;
};
Colonnes colonnes(Disposition disposition, int d, bool bonusMalus);

// The whole page, n and d counted from the snapshot.
Impression::Page page(const InstantaneFeuille &feuille);
} // namespace ImpressionNotes
