#pragma once
#include "sheet/feuillenotes.h"

#include <QString>
#include <optional>

// Marks, averages and class statistics of the sheet: what follows from typing a mark, a bonus
// or malus, and from every change of an average. Single precision where the averages are
// defined so, each sum carried in double and stored back in single.
class CalculsNotes
{
public:
    explicit CalculsNotes(FeuilleNotes &feuille) : m_feuille(feuille) {}

    // Hooks of the sheet.
    void apresChangement(FeuilleNotes::Controle c, int i);
    void sortieFocus(const FeuilleNotes::Position &quitte);
    void entreeFocus(const FeuilleNotes::Position &entre);
    bool touche(FeuilleNotes::Controle c, int i, FeuilleNotes::Frappe &frappe);
    void relache(FeuilleNotes::Controle c, int i);

    // Every pupil's average of the shown term and every statistic, as after a walk through the boxes.
    void RecalculeTout();

    // A mark box left: checks, the pupil's average, the column's statistics.
    void QuitteNote(int i);
    // A bonus or malus box left.
    void QuitteBonusMalus(int p);

    void CalculeMoyenneTrimestre(int p);
    void CalculeBilanDevoir(int k);
    void TotalBonusMalus();

    // Maximum marks.
    void NoteSur(int indexnote, int indiceNote, float note, const QString &remarque);
    // A maximum corrected from the coefficient dialog; false when the teacher declined to give one
    // (the dialog then closes).
    bool RectifieNoteSur(int indexnote);
    void EffaceDevoirVide(int box);
    // Coefficients and grading mode of the shown term.
    void AjustementOptfrmCoefficient();
    void AjustementCoefficients();
    // The grading mode chosen on the options window: a change of mode is a change of the class.
    void choisitModeOptions(bool tousSur20);

    // What the coefficient dialog is prepared with for assignment k (1..10); 0 and 11 prepare nothing.
    struct PreparationCoefficient {
        QString titre;           // "Coefficient du premier devoir"...
        QString lblDevoirSur;    // the maximum, or "" when none
        QString txtCoefficients; // "1,00"
        bool modifierActif = false;
        bool precedentActif = false;
        bool suivantActif = false;
    };
    PreparationCoefficient AppelleFeuilleCoef(int index);
    // Case-by-case rounding of pupil p in term t: false, after the refusal message, when t is not shown.
    bool PrepareArrondiEleve(int t, int p);

    // The hover sentence over mark box x, or nothing when the help line keeps its text.
    std::optional<QString> AideNote(int x, bool aideActive) const;

    // State handed to the dialogs and read back from them.
    int IndexNoteLettre = 0;
    int NoteRefusee = 0;
    int IndexCoefficientEdite = 0;
    int DevoirCoefficientEdite = 0;
    int IndexNoteMaximaleEditee = 0;
    int NoteMaximaleRectifiee = 0;
    float CoefficientAffiche = 0.0f;
    QString txtCoefficients; // the coefficient dialog's box, written as coefficients are derived
    int TrimestreArrondi = 0;
    int EleveArrondi = 0;

    static QString Remarque(int t, int k);
    static QString Ordinal(int k);

private:
    using C = FeuilleNotes::Controle;
    const QString &texte(C c, int i) const { return m_feuille.texte(c, i); }
    void ControleNoteMaximale(int indexMaximum, int box);
    void VerifieColonneDevoir(int k, int box);
    float poids(int k) const;
    void modeDuPremierTrimestre();
    void statistiquesSerie(C serie, int moyenne, int compte, bool doublePrecision);
    void moyenneAnnuelle(int p);

    FeuilleNotes &m_feuille;
    // While the whole term is recomputed, the class statistics wait for the last average.
    int m_differe = 0;
    bool m_serieAFaire[4] = {false, false, false, false}; // 0 the year, 1..3 the terms
};
