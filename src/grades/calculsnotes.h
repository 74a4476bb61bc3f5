#pragma once
#include "sheet/feuillenotes.h"

// Marks, averages and class statistics of the sheet: what follows from typing a mark, a bonus
// or malus, and from every change of an average.
class CalculsNotes
{
public:
    explicit CalculsNotes(FeuilleNotes &feuille) : m_feuille(feuille) {}

    void apresChangement(FeuilleNotes::Controle c, int i);
    void sortieFocus(const FeuilleNotes::Position &quitte);
    void entreeFocus(const FeuilleNotes::Position &entre);
    bool touche(FeuilleNotes::Controle c, int i, int cle, const QString &texte);
    // Every pupil's average of the shown term and every statistic, as after a walk through the boxes.
    void RecalculeTout();

private:
    FeuilleNotes &m_feuille;
};
