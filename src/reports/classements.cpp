/*
 * Builds the report window's ranking texts. The serie functions copy one column of 50 value texts
 * with the pupils' names, plus the class's best value, from the grade sheet. TexteClassement sorts
 * the values that parse, from best to weakest, and writes one fixed-column line per pupil through
 * LigneClassement. The title functions compose the heading of each kind of ranking.
 */
#include "reports/classements.h"
#include "common/nombres.h"
#include "sheet/feuillenotes.h"

#include <QVector>
#include <algorithm>

namespace Bilans {

namespace {

using C = FeuilleNotes::Controle;

// premier is the index of the first value, which the assignment series shift; meilleure is the
// BilanTrimestre box of the series' best value.
SerieClassee serie(const FeuilleNotes &feuille, C valeurs, int premier, int meilleure)
{
    SerieClassee s;
    for (int p = 0; p < 50; ++p) {
        s.valeurs[size_t(p)] = feuille.texte(valeurs, premier + p);
        s.noms[size_t(p)] = feuille.texte(C::NomEleve, p);
        s.prenoms[size_t(p)] = feuille.texte(C::PrenomEleve, p);
    }
    s.meilleure = feuille.texte(C::BilanTrimestre, meilleure);
    return s;
}

QString blancs(int n)
{
    return QString(n, u' ');
}

} // namespace

QString ordinal(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral("er") : QStringLiteral("ième"));
}

SerieClassee serieTrimestre(const FeuilleNotes &feuille, int t)
{
    // In the statistics layout 3 + 3 s + r, the best value is row 1 of series t, so box 3 t + 4;
    // term 1 reads box 7. The year (series 0) reads box 4, and assignment k (series 3 + k) reads
    // box 16 + 3 (k − 1).
    return serie(feuille, FeuilleNotes::moyenneTrimestre(t), 0, 3 * t + 4);
}

SerieClassee serieAnnee(const FeuilleNotes &feuille)
{
    return serie(feuille, C::MoyenneAnnuelle, 0, 4);
}

SerieClassee serieDevoir(const FeuilleNotes &feuille, int k)
{
    return serie(feuille, C::Notes, FeuilleNotes::indexNote(k, 0), 16 + 3 * (k - 1));
}

QString LigneClassement(GenreClassement genre, bool classee, int rang, const QString &valeur, const QString &nom,
                        const QString &prenom)
{
    // The year's ranked lines move a two-digit rank one place left; the others keep the value column.
    const bool deuxChiffres = rang >= 10;
    // Rank 7 gives 4 blanks, the rank, then 10 blanks before the value. Rank 12 in a ranked year
    // line gives 3 blanks, the rank, then 9 blanks.
    const int tete = genre == GenreClassement::Annee && classee && deuxChiffres ? 3 : 4;
    const int milieu = deuxChiffres ? 9 : 10;
    const int ecart = classee ? 6 : genre == GenreClassement::Annee ? 14 : 13;
    return blancs(tete) + QString::number(rang) + blancs(milieu) + valeur + blancs(ecart) + nom + blancs(3) + prenom;
}

QString TexteClassement(const SerieClassee &s, GenreClassement genre)
{
    QString texte = OuvertureClassement;
    // When the best value is not numeric, only the opening is returned, without even the pupils
    // who have no value.
    if (!Nombres::estNumerique(s.meilleure))
        return texte;
    auto ajoute = [&](const QString &corps) { texte += QStringLiteral("\r\n ") + corps + QStringLiteral("\r\n "); };

    struct Valeur {
        int ligne;
        double v;
    };
    QVector<Valeur> valeurs;
    for (int p = 0; p < 50; ++p)
        if (const auto v = Nombres::valeur(s.valeurs[size_t(p)]))
            valeurs.append({p, *v});
    // Every numeric value, below zero too, once each; equal values stay in row order.
    std::stable_sort(valeurs.begin(), valeurs.end(), [](const Valeur &a, const Valeur &b) { return a.v > b.v; });

    // The rank changes only when the value, compared as a float, differs from the previous one.
    // For example, values 15, 12, 12 and 9 give ranks 1, 2, 2 and 4.
    int listes = 0, rang = 1;
    float precedente = 0;
    for (const Valeur &v : valeurs) {
        ++listes;
        if (float(v.v) != precedente)
            rang = listes;
        const size_t p = size_t(v.ligne);
        ajoute(LigneClassement(genre, true, rang, s.valeurs[p], s.noms[p], s.prenoms[p]));
        precedente = float(v.v);
    }
    // Pupils without a value all share one rank, one past the last rank given: after 15, 12, 12
    // they are all ranked 3.
    ++rang;
    // Rows without a name and without a value are skipped.
    for (size_t p = 0; p < 50; ++p)
        if (!Nombres::estNumerique(s.valeurs[p]) && !s.noms[p].isEmpty())
            ajoute(LigneClassement(genre, false, rang, s.valeurs[p], s.noms[p], s.prenoms[p]));
    return texte;
}

QString TitreClassementTrimestre(int t, const QString &nomClasse, const QString &anneeScolaire)
{
    return nomClasse + QStringLiteral(" : classement du ") + ordinal(t) + QStringLiteral(" trimestre ") + anneeScolaire;
}

QString TitreClassementAnnuel(const QString &nomClasse, const QString &anneeScolaire)
{
    return nomClasse + QStringLiteral(" : classement de l'année ") + anneeScolaire;
}

QString TitreClassementDevoir(int k, int t, const QString &nomClasse, const QString &anneeScolaire)
{
    return nomClasse + QStringLiteral(" : classement du ") + ordinal(k) + QStringLiteral(" devoir du ") + ordinal(t)
           + QStringLiteral(" trimestre ") + anneeScolaire;
}

} // namespace Bilans
