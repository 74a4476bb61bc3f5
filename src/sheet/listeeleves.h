#pragma once
#include "sheet/feuillenotes.h"

#include <QObject>
#include <QString>
#include <array>

// The pupil list of the sheet: names, alphabetical order, erasing, appreciations, titles and dates.
// A pupil's row travels whole: every move of a sheet row carries its 61 grid columns too.
class ListeEleves : public QObject
{
    Q_OBJECT
public:
    using Controle = FeuilleNotes::Controle;
    explicit ListeEleves(FeuilleNotes &feuille) : m_feuille(feuille) {}

    // Hooks of the sheet.
    void apresChangement(Controle c, int i);
    void sortieFocus(const FeuilleNotes::Position &quitte);
    void entreeFocus(const FeuilleNotes::Position &entre);
    bool touche(Controle c, int i, FeuilleNotes::Frappe &frappe);

    // The horizontal bar's value, as the window shows it; the appreciations' keys read it.
    void fixeBarreHorizontale(int valeur) { m_barreHorizontale = valeur; }
    int barreHorizontale() const { return m_barreHorizontale; }

    // Maximum length of a box, as a line edit takes it (32767: no limit).
    int longueurMax(Controle c, int i) const;
    // A whole text (pasted, or typed at once) that a box accepts.
    static bool accepteTexte(Controle c, const QString &texte);
    // After a load: class lines 1 to 3 longer than 92 characters are fixed at their length.
    void BloqueLignesClasseLongues();

    // Alphabetical order of the rows, after the names of row `ligne` were edited and normalised.
    void RangeOrdreAlphabetique(int ligne);
    // Rows travel whole with their pupils, so no grid row is ever left behind to bring back.
    void RecaleGrilleSurFichier() {}
    // The erase check of a name box's focus loss.
    void ConfirmeEffacementEleve(int p);

    // The pupil pop-up menu "Elève": opened on a row, its items keep their state until the next opening.
    struct MenuEleve {
        bool actif = true; // "Effacer..." and "Information..."
        QString effacer = QStringLiteral("Effacer cet élève");
        QString information = QStringLiteral("Information");
    };
    inline static const QString TitreMenuEleve = QStringLiteral("Elève");
    inline static const QString LibelleModificationIdentite = QStringLiteral("Modification d'identité");
    inline static const QString LibelleAnnuler = QStringLiteral("Annuler");
    void OuvreMenuEleve(int p);
    const MenuEleve &menuEleve() const { return m_menu; }
    // "Effacer l'élève ...": empties both names of EleveCourant's row and leaves it as a surname box would.
    void EffaceEleveCourant();

    const QString &ancienNom() const { return m_ancienNom; }
    const QString &ancienPrenom() const { return m_ancienPrenom; }

    static constexpr int SansLimite = 32767;

    // The code of a typed character in the code page (8 Backspace, 13 Enter, -1 no character,
    // -2 a character the class file cannot store), and whether a full appreciation refuses it.
    static int CodeTape(int cle, const QString &texte);
    static bool RefuseALaLimite(int code);

signals:
    // The window selects `longueur` characters from the start of a box (0: the caret at the start).
    void debutSelectionne(FeuilleNotes::Controle c, int index, int longueur);
    void barreHorizontaleDemandee(int valeur);
    void longueurMaxModifiee(FeuilleNotes::Controle c, int index);

private:
    struct LigneFeuille {
        std::array<QString, 18> items;
        MSGrille::Ligne grille;
        MSGrille::Arrondis arrondis{};
    };
    LigneFeuille tiens(int i) const;
    void pose(int i, const LigneFeuille &l);
    void copie(int depuis, int vers) { pose(vers, tiens(depuis)); }
    void vide(int i) { pose(i, LigneFeuille{}); }
    const QString &nom(int p) const { return m_feuille.texte(Controle::NomEleve, p); }
    const QString &prenom(int p) const { return m_feuille.texte(Controle::PrenomEleve, p); }
    QString cle(int p) const { return nom(p) + prenom(p); }
    bool nomsBlancs(int p) const;
    bool aucunNomBlanc(int p) const;
    bool nomsVides(int p) const { return nom(p).isEmpty() && prenom(p).isEmpty(); }
    bool nomsPleins(int p) const { return !nom(p).isEmpty() && !prenom(p).isEmpty(); }

    void etapesFocusNom(int p);
    void etapesFocusPrenom(int p);
    void sortieNom(int p);
    void sortiePrenom(int p);
    // Down, Enter and Up along a column of names; past the last row, the top of `apresDerniere`.
    bool parcourtColonne(Controle c, int p, int cle, Controle apresDerniere);
    bool toucheNom(int p, const FeuilleNotes::Frappe &f);
    bool touchePrenom(int p, const FeuilleNotes::Frappe &f);
    bool toucheAppreciation(int i, int cle, int code);
    bool toucheDate(int i, int cle);
    void deplaceFocus(Controle c, int i, int versLeHaut); // -1: no row to keep visible
    void fixeLongueurMax(int i, int longueur);
    void demandeBarreHorizontale(int valeur);

    FeuilleNotes &m_feuille;
    QString m_ancienNom;
    QString m_ancienPrenom;
    int m_longueurAncienNom = 0;
    int m_longueurAncienPrenom = 0;
    int m_ligneAncienNom = -1; // the row whose box took those values
    int m_ligneAncienPrenom = -1;
    int m_barreHorizontale = 0;
    std::array<int, 3> m_longueurMax{}; // class lines 1 to 3; 0: none
    MenuEleve m_menu;
};
