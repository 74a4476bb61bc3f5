#pragma once
#include "sheet/feuillenotes.h"

#include <QString>
#include <optional>

// The help line at the foot of the sheet: the sentence for what lies under the mouse.
namespace AidesSurVol {

struct Aide {
    std::optional<QString> ligne; // the help line's new text; none: it keeps its text
    std::optional<QString> bulle; // the box's new tooltip; none: untouched
    bool pointeurPersonnalise = false; // the term heading under the mouse takes its own pointer
};

// Over the check box itself, whatever it holds (1: help on).
QString aideCaseAide(int valeurCaseAide);
// Over the window, its frames, the filler labels and the help line: the sheet's title.
Aide aideFond(FeuilleNotes &feuille, int valeurCaseAide);
// Over a box or label of the sheet, the mark boxes included.
Aide aide(FeuilleNotes &feuille, int valeurCaseAide, FeuilleNotes::Controle c, int index);

} // namespace AidesSurVol
