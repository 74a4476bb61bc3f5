#pragma once
#include <QString>

class FeuilleNotes;

// The coefficient dialog without its window: the coefficient of one assignment of the shown term,
// its maximum, the button "Modifier " and the arrows to the neighbouring assignments. The box is
// the sheet's txtCoefficients, where the coefficients derived from the maxima are written too.
class EtatCoefficient
{
public:
    explicit EtatCoefficient(FeuilleNotes &feuille) : m_feuille(feuille) {}

    // Prepares the dialog for assignment k (1..10), as a click on its heading does.
    void prepare(int k);

    QString titre() const { return m_titre; }
    QString devoirSur() const { return m_devoirSur; } // the maximum, or "" when none
    QString boite() const;
    void fixeBoite(const QString &texte);
    bool annulerActif() const { return m_annulerActif; }
    bool modifierActif() const { return !m_devoirSur.isEmpty(); }
    bool precedentActif() const;
    bool suivantActif() const;

    // A key typed in the box: false when it is refused; a full stop becomes a comma. Any key, kept
    // or refused, marks the class modified.
    static bool toucheAdmise(QString &caractere);

    enum class Suite { Reste, Fermee };
    // "Modifier ": a new maximum; the dialog closes when the teacher declines to give one, after
    // recomputing the averages when an earlier "Modifier " of this opening changed a maximum.
    Suite modifier();
    void precedent();
    void suivant();
    // OK: the coefficient into the heading, then every average of the term recomputed.
    Suite ok();

private:
    void recalculeMoyennes();

    FeuilleNotes &m_feuille;
    QString m_titre;
    QString m_devoirSur;
    bool m_annulerActif = true;
};
