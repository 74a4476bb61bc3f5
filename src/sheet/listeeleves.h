#pragma once
#include "sheet/feuillenotes.h"

// The pupil list of the sheet: names, alphabetical order, erasing, appreciations, titles and dates.
class ListeEleves
{
public:
    explicit ListeEleves(FeuilleNotes &feuille) : m_feuille(feuille) {}

    void apresChangement(FeuilleNotes::Controle c, int i);
    void sortieFocus(const FeuilleNotes::Position &quitte);
    void entreeFocus(const FeuilleNotes::Position &entre);
    bool touche(FeuilleNotes::Controle c, int i, FeuilleNotes::Frappe &frappe);

private:
    FeuilleNotes &m_feuille;
};
