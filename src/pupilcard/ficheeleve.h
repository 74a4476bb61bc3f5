#pragma once
#include "pupilcard/resultatseleve.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class FeuilleNotes;

// The pupil record card without its window: the fields of one pupil's identity and legal
// representative, edited here and written into the pupil's grid row (columns 41 to 60) on
// "Valider"; the pupil selector, the moves to the previous and next pupil, and the marks table.
// The window mirrors this and reports typing, clicks and focus losses back.
class FicheEleve
{
public:
    // Text boxes txtIdentite 0..13: 0 birth date, 1..4 representative's surname, first name,
    // address, number, 5 street, 6 postcode, 7..9 telephones, 10, 11 professions, 12, 13 notes.
    static constexpr int NombreTextes = 14;
    static constexpr int DateNaissance = 0, NomRL = 1, PrenomRL = 2, CodePostal = 6;
    // Combo boxes cmbIdentite 0..2.
    enum Combo { Titre = 0, TypeVoie = 1, Ville = 2 };
    static constexpr int NombreCombos = 3;
    // Option groups: 0 the first option ("Féminin", "Oui"), 1 the second, 2 the hidden "not given".
    enum Groupe { Sexe = 0, Redoublant = 1 };

    static const QStringList &listeTitres();
    static const QStringList &listeTypesVoie();

    // Pupil selector entry: the text shown and the pupil's row on the sheet.
    struct EntreeSelecteur {
        QString texte;
        int ligne = 0;
        bool operator==(const EntreeSelecteur &) const = default;
    };

    // The card's creation: fills the postcode directory and the selector from the sheet's names.
    explicit FicheEleve(FeuilleNotes &feuille);

    // Loading a pupil row 0..49: always both, identity then marks.
    void ChargeIdentite(int eleve);
    void ChargeNotes(int ligne);

    // --- What the card shows -----------------------------------------------------------------
    int eleve() const { return m_eleve; }
    const QString &classe() const { return m_classe; }  // lblIdentite 0
    const QString &nom() const { return m_nom; }        // lblIdentite 1
    const QString &prenom() const { return m_prenom; }  // lblIdentite 2
    QString titreFenetre() const;
    QString texteSelecteur() const;
    const QVector<EntreeSelecteur> &selecteur() const { return m_selecteur; }
    const QString &texte(int i) const { return m_textes[size_t(i)]; }
    const QString &combo(int i) const { return m_combos[size_t(i)]; }
    const QStringList &listeVilles() const { return m_listeVilles; }
    int option(Groupe g) const { return m_options[size_t(g)]; }
    const QString &cheminPhoto() const { return m_cheminPhoto; }
    // The birth-date box's background: yellow while the pupil has no birth date.
    quint32 fondDateNaissance() const { return m_fondDate; }
    const ResultatsEleve &resultats() const { return m_resultats; }
    // What the charts read of the sheet: the school year and whether a class average is entered (slot n).
    QString anneeScolaire() const;
    bool moyenneSaisie(int n) const;
    // A row without any name takes no identity data: the fields stay read-only.
    bool lectureSeule() const { return m_lectureSeule; }
    bool validerActif() const { return m_validerActif && !m_lectureSeule; }
    bool precedentActif() const { return m_precedentActif; }
    bool suivantActif() const { return m_suivantActif; }
    // Edits since the pupil was loaded or validated.
    bool editionsEnAttente() const { return m_editions; }

    static constexpr quint32 Jaune = 0x0000FFFF;
    static constexpr quint32 FondFenetre = 0x8000000F; // the window's background: button face

    // --- What the teacher does -----------------------------------------------------------------
    // A text typed in a box (the box's new text): an edit.
    void tape(int i, const QString &texte);
    // Leaving a box: the representative's names put into shape, the postcode looked up.
    void quitteTexte(int i);
    // A title, street type or town chosen or typed in its combo box: an edit as well.
    void choisitCombo(int i, const QString &texte);
    // A click on an option; an option button losing the focus.
    void cliqueOption(Groupe g, int option);
    void quitteOption();
    // The buttons. A move to another pupil first validates what was edited, as "OK" does.
    void Valider();
    void Precedent();
    void Suivant();
    // "OK": what was edited and not validated is validated; the window then closes.
    void Ok();
    // The selector: the entry at `position` of its list, after the edits are validated.
    void choisitEleve(int position);

private:
    void marqueEdition();
    QString nomSurFeuille(int p) const;
    QString prenomSurFeuille(int p) const;

    FeuilleNotes &m_feuille;
    int m_eleve = 0;
    QString m_classe, m_nom, m_prenom;
    QVector<EntreeSelecteur> m_selecteur;
    std::array<QString, NombreTextes> m_textes;
    std::array<QString, NombreCombos> m_combos;
    QStringList m_listeVilles;
    std::array<int, 2> m_options{2, 2};
    QString m_cheminPhoto;
    quint32 m_fondDate = Jaune;
    ResultatsEleve m_resultats;
    bool m_lectureSeule = false;
    bool m_validerActif = true;
    bool m_precedentActif = true;
    bool m_suivantActif = true;
    bool m_editions = false;
};
