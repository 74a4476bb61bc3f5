/*
 * Moves one assignment column of the current term to a free position of the sheet. ChoisitSerie
 * records the source and offers free positions, and ChoisitPosition picks one of them. Deplace
 * copies the column's coefficient, dates, marks, counts and maximum mark to the target, then
 * resets the source. Positions count from 0, while coefficient and mark boxes are addressed by
 * assignment numbers from 1.
 */
#include "sheettools/deplacementnotes.h"
#include "classe/modquabrelis3.h"
#include "sheet/calculsnotes.h"
#include "sheet/feuillenotes.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

QString DeplacementNotes::libelleSerie(int s)
{
    if (s == 0)
        return QStringLiteral("1 ère série de notes");
    return QStringLiteral("%1 ième série de notes").arg(s + 1);
}

QString DeplacementNotes::libellePosition(int g)
{
    // Ordinal gives the masculine form, and position is feminine, so premier becomes première.
    return CalculsNotes::Ordinal(g + 1).replace(QStringLiteral("premier"), QStringLiteral("première"))
        + QStringLiteral(" position");
}

bool DeplacementNotes::positionLibre(int g) const
{
    for (int p = 0; p < 50; ++p)
        if (!m_feuille.texte(C::Notes, FeuilleNotes::indexNote(g + 1, p)).trimmed().isEmpty())
            return false;
    return true;
}

void DeplacementNotes::ChoisitSerie(int s)
{
    const int t = TrimestreCourant;
    if (s < 0 || s > 9 || t < 1 || t > 3)
        return;
    m_serie = s;
    m_colonneEnEvidence = s;
    // Example: term 2, series 4 gives index 14 in NoteMaximaleDevoir.
    IndexNoteMaximaleSource = (t - 1) * 10 + s;
    if (positionLibre(s)) {
        // Nothing to move: nothing can be chosen, and "Déplacer" would find no target.
        m_actives.fill(false);
        m_deplacerActif = false;
        return;
    }
    // Positions offered here add to those offered for earlier series; nothing clears them until
    // Deplace succeeds.
    for (int g = 0; g < 10; ++g)
        m_actives[size_t(g)] = m_actives[size_t(g)] || positionLibre(g);
}

void DeplacementNotes::ChoisitPosition(int g)
{
    if (g < 0 || g > 9 || !m_actives[size_t(g)])
        return;
    m_choisie = g;
    m_deplacerActif = true;
}

bool DeplacementNotes::Deplace()
{
    const int s = m_serie, g = m_choisie, t = TrimestreCourant;
    // The chosen position is checked again here, because offers build up across series and the
    // position may have been filled since.
    if (s < 0 || g < 0 || g == s || !m_actives[size_t(g)] || !positionLibre(g) || t < 1 || t > 3)
        return false;
    const int ks = s + 1, kg = g + 1;
    FeuilleNotes &f = m_feuille;
    // The target is written first, then the source reset: moving series 2 to position 7 copies
    // coefficient 3 to 8, dates 2 and 17 to 7 and 22, and counts 21 to 23 to 36 to 38.
    NoteMaximaleDevoir[size_t((t - 1) * 10 + g)] = NoteMaximaleDevoir[size_t(IndexNoteMaximaleSource)];
    f.fixeTexte(C::Coefficients, kg, f.texte(C::Coefficients, ks));
    f.fixeTexte(C::Dates, g, f.texte(C::Dates, s));
    f.fixeTexte(C::Dates, g + 15, f.texte(C::Dates, s + 15));
    for (int p = 0; p < 50; ++p)
        f.fixeTexte(C::Notes, FeuilleNotes::indexNote(kg, p), f.texte(C::Notes, FeuilleNotes::indexNote(ks, p)));
    for (int j = 0; j < 3; ++j)
        f.fixeTexte(C::BilanTrimestre, 15 + 3 * g + j, f.texte(C::BilanTrimestre, 15 + 3 * s + j));

    // The source column gets the default headings Coef.k and Dev.k and empty marks, counts and
    // maximum.
    f.fixeTexte(C::Coefficients, ks, QStringLiteral("Coef.%1").arg(ks));
    f.fixeTexte(C::Dates, s, QStringLiteral("Dev.%1").arg(ks));
    f.fixeTexte(C::Dates, s + 15, QString());
    for (int p = 0; p < 50; ++p)
        f.fixeTexte(C::Notes, FeuilleNotes::indexNote(ks, p), QString());
    for (int j = 0; j < 3; ++j)
        f.fixeTexte(C::BilanTrimestre, 15 + 3 * s + j, QString());
    NoteMaximaleDevoir[size_t(IndexNoteMaximaleSource)] = 0.0f;
    // The counts of marks at half the maximum follow their marks, like the figures above them.
    f.notes().CalculeBilanDevoir(kg);
    f.notes().CalculeBilanDevoir(ks);

    // The position choices are cleared, but the series stays chosen until another is picked.
    m_deplacerActif = false;
    m_actives.fill(false);
    FeuilleModifiee = true;
    return true;
}

void DeplacementNotes::Ferme()
{
    m_colonneEnEvidence = -1;
}
