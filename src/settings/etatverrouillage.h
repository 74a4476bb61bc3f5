#pragma once
#include "common/groupeoptions.h"

#include <QString>
#include <array>

class FeuilleNotes;

// The lock dialog without its window: fifteen check boxes, one per lockable part of the sheet, and
// three options that follow the boxes and drive them. Each change of a box is applied to the sheet
// at once; OK records the shown term's fifteen states.
class EtatVerrouillage
{
public:
    static constexpr int NombreParties = 15;
    enum Option { Choisir = 0, Verrouiller = 1, Deverrouiller = 2 };

    explicit EtatVerrouillage(FeuilleNotes &feuille) : m_feuille(feuille) {}

    static QString libelle(int partie);    // "les noms et les prénoms", "le devoir 1"...
    static QString libelleOption(int i);   // "Choisir les parties à vérouiller "...

    // 0 not locked, 1 locked, 2 leave the part as it is.
    int valeur(int partie) const { return m_valeurs[size_t(partie)]; }
    // A box set by the teacher or by the program: its click handling runs when the value changes.
    void fixeValeur(int partie, int valeur);
    int option() const { return m_options.choisi(); }
    void selectionneOption(int i);

    // The opening in lock mode: the boxes of the parts locked on the sheet are ticked; no lock
    // changes.
    void ouvre();
    // OK: the states of the shown term into PartiesVerrouillees.
    void ok();

private:
    int optionDesCases() const;
    void ajusteOptions();
    void clicOption(int i);

    FeuilleNotes &m_feuille;
    std::array<int, NombreParties> m_valeurs{};
    GroupeOptions m_options{Choisir};
};
