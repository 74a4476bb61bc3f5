#pragma once
#include "common/groupeoptions.h"
#include "sheet/feuillenotes.h"

#include <QPointer>

// The colour options of the options window as the sheet meets them, with the window loaded and
// hidden or not: the header and grid colour selected (0..9) and the duration (0 "Trimestre en
// cours", 1 "Toute l'année"). Selecting the option already selected runs nothing; a selection that
// changes paints the sheet and records the choice. It belongs to the sheet it was loaded for: a
// class opened later finds it unloaded.
class ChoixApparence
{
public:
    bool estCharge(const FeuilleNotes &feuille) const { return m_feuille == &feuille; }
    // The window's load: "Par défaut" selected, then the shown term's stored choices and the duration.
    void touche(FeuilleNotes &feuille); // loads it for this sheet when it is not
    void decharge() { m_feuille = nullptr; }
    FeuilleNotes *feuille() const { return m_feuille; }

    int entete() const { return m_entete.choisi(); }
    int quadrillage() const { return m_quadrillage.choisi(); }
    int duree() const { return m_duree.choisi(); }
    void selectionneEntete(int i);
    void selectionneQuadrillage(int i);
    void selectionneDuree(int i);

private:
    void charge(FeuilleNotes &feuille);
    void clicCouleur(int genre, int i);

    QPointer<FeuilleNotes> m_feuille;
    GroupeOptions m_entete, m_quadrillage, m_duree;
};

// The colour options of the run.
ChoixApparence &Apparence();

namespace modQuabrelis3 {
// The stored colour choices of a term put back on the sheet through the options window.
void RestaureCouleurEntete(FeuilleNotes &feuille, int indice);
void RestaureCouleurQuadrillage(FeuilleNotes &feuille, int indice);
} // namespace modQuabrelis3
