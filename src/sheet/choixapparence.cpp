#include "sheet/choixapparence.h"
#include "classe/modquabrelis3.h"

using namespace modQuabrelis3;

ChoixApparence &Apparence()
{
    static ChoixApparence apparence;
    return apparence;
}

void ChoixApparence::touche(FeuilleNotes &feuille)
{
    if (!estCharge(feuille))
        charge(feuille);
}

void ChoixApparence::charge(FeuilleNotes &feuille)
{
    m_feuille = &feuille;
    m_entete.remet(0);
    m_quadrillage.remet(0);
    m_duree.remet(0);
    // The sheet shows the colours of the options selected, "Par défaut" at first: a term whose
    // stored choices are "Par défaut" must not keep the colours of the term shown before it.
    if (feuille.couleurEntete() != FeuilleNotes::couleurEnteteDeChoix(0) ||
        feuille.couleurQuadrillage() != FeuilleNotes::couleurQuadrillageDeChoix(0)) {
        const TableApparence gardee = OptionsApparence;
        feuille.ChoisitCouleurEntete(0);
        feuille.ChoisitCouleurQuadrillage(0);
        OptionsApparence = gardee;
    }
    const int t = TrimestreCourant;
    if (t >= 1 && t <= 3) {
        selectionneEntete(OptionsApparence(1, t));
        selectionneQuadrillage(OptionsApparence(2, t));
    }
    selectionneDuree(OptionsApparence(3, 1));
}

void ChoixApparence::clicCouleur(int genre, int i)
{
    if (!m_feuille)
        return;
    // The choice holds for the duration selected at this moment.
    m_feuille->ChoisitDureeApparence(m_duree.choisi());
    if (genre == 1)
        m_feuille->ChoisitCouleurEntete(i);
    else
        m_feuille->ChoisitCouleurQuadrillage(i);
}

void ChoixApparence::selectionneEntete(int i)
{
    m_entete.selectionne(i, [this](int c) { clicCouleur(1, c); });
}

void ChoixApparence::selectionneQuadrillage(int i)
{
    m_quadrillage.selectionne(i, [this](int c) { clicCouleur(2, c); });
}

void ChoixApparence::selectionneDuree(int i)
{
    m_duree.selectionne(i, [](int d) { OptionsApparence(3, 1) = qint16(d); });
}

namespace modQuabrelis3 {

void RestaureCouleurEntete(FeuilleNotes &feuille, int indice)
{
    ChoixApparence &a = Apparence();
    a.touche(feuille);
    a.selectionneEntete(indice);
    a.selectionneDuree(OptionsApparence(3, 1));
}

void RestaureCouleurQuadrillage(FeuilleNotes &feuille, int indice)
{
    ChoixApparence &a = Apparence();
    a.touche(feuille);
    a.selectionneQuadrillage(indice);
}

} // namespace modQuabrelis3
