/*
 * Computes the report window's statistics table from the grade sheet. CalculeBilan reads a series'
 * 50 value texts and counts each number in three ways: below, on or above half the maximum; split
 * at 8 and 12; and in six classes bounded at 5, 8, 10, 12 and 15. It then writes those counts, and
 * the percentages derived from them, as label texts. Bounds are compared in whole millionths
 * against the maximum taken as a multiple of 20, so a value exactly on a bound goes to the class
 * above. ChargeTableBilan fills the labels in this order: headers, row titles, copied rows 0–2,
 * computed rows 3–26, then assignment headers the teacher renamed.
 */
#include "reports/calculbilan.h"
#include "common/nombres.h"
#include "sheet/feuillenotes.h"

#include <cmath>

namespace Bilans {

namespace {

// Row titles by row r, 0..26; ChargeTableBilan puts row r's title at label 17 + r.
const std::array<QString, 27> TitresLignes = {
    QStringLiteral("Moyenne "),
    QStringLiteral("Meilleurs notes"),
    QStringLiteral("Moins bonnes notes"),
    QStringLiteral("Notes < 10"),
    QStringLiteral("Notes = 10"),
    QStringLiteral("Notes > 10"),
    QStringLiteral("% de notes < 10"),
    QStringLiteral("% de notes = 10"),
    QStringLiteral("% de notes > 10"),
    QStringLiteral("Notes < 8"),
    QStringLiteral("Notes >= 8 et < 12"),
    QStringLiteral("Notes >= 12"),
    QStringLiteral("% de notes < 8"),
    QStringLiteral("% notes<= 8 et >12"),
    QStringLiteral("% de notes >=12"),
    QStringLiteral("Notes >= 0 et < 5"),
    QStringLiteral("Notes >= 5 et < 8"),
    QStringLiteral("Notes >= 8 et < 10"),
    QStringLiteral("Notes >= 10 et < 12"),
    QStringLiteral("Notes >= 12 et < 15"),
    QStringLiteral("Notes >=15"),
    QStringLiteral("%notes >= 0 et < 5"),
    QStringLiteral("%notes >= 5 et < 8"),
    QStringLiteral("%notes>= 8 et <10"),
    QStringLiteral("%notes >=10 et <12"),
    QStringLiteral("%notes >=12 et <15"),
    QStringLiteral("%notes >=15"),
};

// Hover texts parallel to TitresLignes, by the same row index; rows 0 to 2 have none.
const std::array<QString, 27> BullesLignes = {
    QString(),
    QString(),
    QString(),
    QStringLiteral("Nombre de notes inférieures à la moyenne"),
    QStringLiteral("Nombre de notes égales à la moyenne"),
    QStringLiteral("Nombre de notes supérieures à la moyenne"),
    QStringLiteral("Pourcentage de notes inférieures à la moyenne"),
    QStringLiteral("Pourcentage de notes égales à la moyenne"),
    QStringLiteral("Pourcentage de notes supérieures à la moyenne"),
    QStringLiteral("Nombre de notes inférieures à 8"),
    QStringLiteral("Nombre  de notes comprises entre 8 et 12(exclu)"),
    QStringLiteral("nombre  de notes supérieures ou égales  à 12"),
    QStringLiteral("Pourcentage de notes inférieures à 8"),
    QStringLiteral("Pourcentage de notes comprises entre 8 et 12(exclu)"),
    QStringLiteral("Pourcentage de notes supérieures ou égles à 12"),
    QStringLiteral("Nombre  de notes comprises entre 0 et 5(exclus)"),
    QStringLiteral("Nombre  de notes comprises entre 5 et 8(exclus)"),
    QStringLiteral("Nombre  de notes comprises entre 8 et 10(exclu)"),
    QStringLiteral("Nombre  de notes comprises entre 10 et 12(exclu)"),
    QStringLiteral("Nombre  de notes comprises entre 12 et 15(exclu)"),
    QStringLiteral("Nombre  de notes supérieures ou égales à 15"),
    QStringLiteral("Pourcentage de notes comprises entre 0 et 5(exclu)"),
    QStringLiteral("Pourcentage de notes comprises entre 5 et 8(exclu)"),
    QStringLiteral("Pourcentage de notes comprises entre 8 et 10(exclu)"),
    QStringLiteral("Pourcentage de notes comprises entre 10 et 12(exclu)"),
    QStringLiteral("Pourcentage de notes comprises entre 12 et 15(exclu)"),
    QStringLiteral("Pourcentage de notes supérieures à 15"),
};

// Default column headers by series s (0 the year, 1–3 the terms, 4–13 the assignments), placed at
// label 1 + s.
const std::array<QString, 14> Entetes = {
    QStringLiteral("  Année"),   QStringLiteral("  Trim. 1"), QStringLiteral("  Trim. 2"),
    QStringLiteral(" Trim. 3"),  QStringLiteral("Devoir 1"),  QStringLiteral("Devoir 2"),
    QStringLiteral("Devoir 3"),  QStringLiteral("Devoir 4"),  QStringLiteral("Devoir 5"),
    QStringLiteral("Devoir 6"),  QStringLiteral("Devoir 7"),  QStringLiteral("Devoir 8"),
    QStringLiteral("Devoir 9"),  QStringLiteral("Devoir 10"),
};

// Millionths of a value: marks and maxima carry a few decimals (a maximum "13,337", a mark
// "6,795" read from a file), so bounds compare exactly where a coarser unit or single-precision
// fractions of the maximum would misplace a mark on or near a bound. Far beyond any mark, a value
// only needs to stay beyond the bounds.
qint64 millioniemes(double x)
{
    // Written as a negated comparison so that NaN also takes the low clamp. The clamps keep 20 · v
    // far inside qint64: 20 × 10^15 is 2 × 10^16.
    if (!(x >= -1e9))
        return -1'000'000'000'000'000;
    if (x > 1e9)
        return 1'000'000'000'000'000;
    return std::llround(x * 1e6);
}

// The maximum as stored, that is the decimal the teacher gave, not the binary fraction near it.
qint64 millioniemesMaximum(float maximum)
{
    // An infinite or NaN maximum goes straight to the clamps, since it has no short text form to
    // read back.
    if (!std::isfinite(maximum))
        return millioniemes(double(maximum));
    // The maximum goes to its short text and back, so the float nearest 13,337 counts as exactly
    // 13 337 000 millionths. If that text does not parse, the float value itself is used.
    return millioniemes(Nombres::valeur(Nombres::texteCourt(maximum)).value_or(double(maximum)));
}

// 20·v against facteur·M: negative below the bound, 0 on it, positive above.
qint64 compareBorne(qint64 v, qint64 m, int facteur)
{
    // Tests v/m against facteur/20 without dividing. For example, v = 10 000 000 and m = 20 000
    // 000 with facteur 10 give 200 000 000 − 200 000 000 = 0, which is on the bound.
    return 20 * v - facteur * m;
}

QString pourcentage(int compte, int total)
{
    // total is the count of parsed values; CalculeBilan calls this only when compte > 0, so total
    // is at least 1. A result below 10 gets a leading space to keep the column aligned with
    // two-digit percentages.
    const double p = double(compte) / double(total) * 100.0;
    if (p >= 10.0)
        return Nombres::formate(p, "##.#0") + u'%';
    return u' ' + Nombres::formate(p, "#0.#0") + u'%';
}

// The class of a value among the six, from 0 [0, 5) to 5 [15, 20] on 20.
int classeEnMillioniemes(qint64 v, qint64 m)
{
    // The lower bounds on 20 of classes 1 to 5.
    static constexpr int Bornes[5] = {5, 8, 10, 12, 15};
    int classe = 0;
    // Stops at the first bound not reached. A mark of 12 on 20 reaches 5, 8, 10 and 12, so it is
    // class 4; 15 or more is class 5; a negative value is class 0.
    while (classe < 5 && compareBorne(v, m, Bornes[classe]) >= 0)
        ++classe;
    return classe;
}

} // namespace

// Reverses indiceClasses(s) = 65 + 27 s for s in 0..13 (416 = 65 + 27 × 13). For example, 92 gives
// 1, and 93 gives −1.
int serieDeIndice(int indice)
{
    if (indice < 65 || indice > 416 || (indice - 65) % 27 != 0)
        return -1;
    return (indice - 65) / 27;
}

const QString &titreLigne(int r) { return TitresLignes[size_t(r)]; }
const QString &bulleLigne(int r) { return BullesLignes[size_t(r)]; }
const QString &enteteParDefaut(int s) { return Entetes[size_t(s)]; }

int classeDeNote(double valeur, float maximum)
{
    return classeEnMillioniemes(millioniemes(valeur), millioniemesMaximum(maximum));
}

ResultatBilan CalculeBilan(const std::array<QString, 50> &valeursSerie, float maximum)
{
    ResultatBilan res;
    // Indexed by row number, so each row from 3 to 26 reads its own slot; the slots of the
    // percentage rows stay zero.
    std::array<int, 27> compte{};
    const qint64 m = millioniemesMaximum(maximum);
    for (const QString &texte : valeursSerie) {
        const std::optional<double> lu = Nombres::valeur(texte);
        // A text that does not parse, such as an empty box, is left out of every count and out of
        // the percentage denominator.
        if (!lu)
            continue;
        ++res.nombreValeurs;
        const qint64 v = millioniemes(*lu);
        const qint64 moitie = compareBorne(v, m, 10);
        // Each value is counted once in each of the three groups: rows 3–5 around half the
        // maximum, rows 9–11 split at 8 and 12, and rows 15–20 for the six classes.
        ++compte[moitie < 0 ? 3 : moitie == 0 ? 4 : 5];
        ++compte[compareBorne(v, m, 8) < 0 ? 9 : compareBorne(v, m, 12) < 0 ? 10 : 11];
        ++compte[15 + classeEnMillioniemes(v, m)];
    }
    for (int r = 3; r <= 26; ++r) {
        // Percentage rows 6–8 and 12–14 take their count from three rows up, and rows 21–26 from
        // six rows up. For example, row 7 reads row 4 and row 23 reads row 17.
        const bool estPourcentage = (r >= 6 && r <= 8) || (r >= 12 && r <= 14) || r >= 21;
        const int source = r >= 21 ? r - 6 : r - 3;
        QString &c = res.cellules[size_t(r - 3)];
        // A zero count is written as "0" rather than formatted, which also avoids dividing when no
        // value parsed.
        if (!estPourcentage)
            c = QString::number(compte[size_t(r)]);
        else if (compte[size_t(source)] > 0)
            c = pourcentage(compte[size_t(source)], res.nombreValeurs);
        else
            c = QStringLiteral("0");
    }
    return res;
}

int TableBilan::compteClasse(int indice, int classe) const
{
    // indice is cellule(s, 15), so adding classe reads the count in row 15 + classe; text that is
    // not an integer reads as 0.
    return LblBilanComplet[size_t(indice + classe)].toInt();
}

TableBilan ChargeTableBilan(const FeuilleNotes &feuille, int trimestre, const std::array<float, 41> &maxima)
{
    using C = FeuilleNotes::Controle;
    TableBilan t;
    t.trimestre = trimestre;
    for (int s = 0; s < NombreSeries; ++s)
        t.LblBilanComplet[size_t(1 + s)] = Entetes[size_t(s)];
    for (int r = 0; r < NombreLignes; ++r)
        t.LblBilanComplet[size_t(17 + r)] = TitresLignes[size_t(r)];
    // Rows 0 to 2: the sheet's class statistics, copied as they stand.
    for (int s = 0; s < NombreSeries; ++s)
        for (int r = 0; r < 3; ++r)
            t.LblBilanComplet[size_t(cellule(s, r))] = feuille.texte(C::BilanTrimestre, 3 + 3 * s + r);

    // Outside terms 1–3, only the year and term series are computed, and the assignment cells of
    // rows 3–26 stay empty.
    const bool devoirs = trimestre >= 1 && trimestre <= 3;
    for (int s = 0; s < (devoirs ? NombreSeries : 4); ++s) {
        std::array<QString, 50> valeurs;
        for (int p = 0; p < 50; ++p) {
            if (s == 0)
                valeurs[size_t(p)] = feuille.texte(C::MoyenneAnnuelle, p);
            else if (s <= 3)
                valeurs[size_t(p)] = feuille.texte(FeuilleNotes::moyenneTrimestre(s), p);
            else
                valeurs[size_t(p)] = feuille.texte(C::Notes, FeuilleNotes::indexNote(s - 3, p));
        }
        // Series 0–3 use maxima 37 to 40. Assignment series s of term t uses 10 (t − 1) + s − 4;
        // for example, term 2, series 4 (its first assignment) uses index 10.
        const int indiceMaximum = s <= 3 ? 37 + s : 10 * (trimestre - 1) + s - 4;
        const ResultatBilan res = CalculeBilan(valeurs, maxima[size_t(indiceMaximum)]);
        for (int r = 3; r < NombreLignes; ++r)
            t.LblBilanComplet[size_t(cellule(s, r))] = res.ligne(r);
    }

    // Label k + 4 is the header of series k + 3. It takes the date box's text only when that text
    // differs from the default "Dev. k".
    for (int k = 1; k <= 10; ++k) {
        const QString &titre = feuille.texte(C::Dates, k - 1);
        if (titre != QStringLiteral("Dev. ") + QString::number(k))
            t.LblBilanComplet[size_t(k + 4)] = titre;
    }
    return t;
}

} // namespace Bilans
