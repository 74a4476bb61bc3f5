/*
 * Lays the statistics table out as one printed landscape page. contenuImprime gathers what the
 * page reads into a ContenuBilanImprime: a copy of the table, plus the heading and the four
 * appreciation lines taken from the sheet. ImprimeBilan then draws the heading, footer, grid, row
 * titles, column headers, cells and appreciation into a single Page through a Traceur. The small
 * helpers fix the geometry: yLigneImprimee places each row, celluleImprimee decides which cells
 * appear, and avisImprime reflows the appreciation into three printed lines.
 */
#include "reports/imprimebilan.h"
#include "common/nombres.h"
#include "printing/instantanefeuille.h"
#include "printing/mesuretexte.h"
#include "sheet/feuillenotes.h"

#include <algorithm>

namespace Bilans {

// The search looks first for a blank at positions 70 to 74, then backwards from 69. The blank
// found ends the head, since left(n) keeps it. Example: 80 characters with blanks at 60 and 72
// give 72. A line shorter than 69 gives 69, so the head takes all of it and the tail is empty.
int coupeLigne2(const QString &l)
{
    const int n = int(l.size());
    if (n < 69)
        return 69;
    auto blancEn = [&](int position) { return position <= n && l.at(position - 1) == u' '; };
    for (int position = 70; position <= 74; ++position)
        if (blancEn(position))
            return position;
    for (int position = 69; position >= 1; --position)
        if (blancEn(position))
            return position;
    // One unbroken word: cut where the line would have been cut.
    return 69;
}

AvisImprime avisImprime(const std::array<QString, 4> &lignes)
{
    AvisImprime a;
    a.imprime = std::any_of(lignes.begin(), lignes.end(), [](const QString &l) { return !l.isEmpty(); });
    if (!a.imprime)
        return a;
    const int n = coupeLigne2(lignes[1]);
    a.ligne14300 = lignes[0] + u' ' + lignes[1].left(n);
    a.ligne14650 = lignes[1].mid(n) + u' ' + lignes[2];
    a.ligne15000 = lignes[3];
    return a;
}

QString phraseTrimestre(int t)
{
    switch (t) {
    case 1: return QStringLiteral("  - Bilan du premier trimestre ");
    case 2: return QStringLiteral("  - Bilan du deuxième trimestre ");
    case 3: return QStringLiteral("  - Bilan du troisième trimestre ");
    default: return QString();
    }
}

int yLigneImprimee(int r)
{
    // Separators are the blank rows between the blocks 0–2, 3–5, 6–8, 9–11, 12–14, 15–20 and from
    // 21. Example: r = 2 gives 1020 + 400 × 2 = 1820, and r = 3 gives 1020 + 400 × 4 = 2620, one
    // blank row lower.
    const int separateurs = r <= 2 ? 0 : r <= 5 ? 1 : r <= 8 ? 2 : r <= 11 ? 3 : r <= 14 ? 4 : r <= 20 ? 5 : 6;
    return 1020 + 400 * (r + separateurs);
}

const QString &titreLigneImprimee(int r)
{
    static const QString Fixes[3] = {QStringLiteral("Les moyennes"), QStringLiteral("Les meilleurs notes"),
                                     QStringLiteral("Les moins bonnes notes")};
    return r < 3 ? Fixes[r] : bulleLigne(r);
}

bool celluleImprimee(int r, const QString &texte)
{
    if (r <= 2)
        return !texte.trimmed().isEmpty();
    return Nombres::valeurEnTete(texte) != 0.0;
}

ContenuBilanImprime contenuImprime(const TableBilan &table, const FeuilleNotes &feuille, const QDate &date)
{
    using C = FeuilleNotes::Controle;
    ContenuBilanImprime c;
    c.table = table;
    c.trimestre = table.trimestre;
    c.nomClasse = feuille.texte(C::Trimestre, 0);
    c.anneeScolaire = feuille.texte(C::Trimestre, 2);
    for (int j = 0; j < 4; ++j)
        c.avis[size_t(j)] = feuille.texte(C::Appreciations, 50 + j);
    c.date = date;
    return c;
}

Impression::Document ImprimeBilan(const ContenuBilanImprime &c)
{
    Impression::Document document;
    document.titre = QStringLiteral("Quabrelis - Bilan");
    Impression::Page page;
    page.orientation = Impression::Orientation::Paysage;
    page.largeur = 11000;
    page.hauteur = 16200;
    Impression::Traceur t(page);
    // Outside 1 to 3 the trimester counts as 0, which prints no heading line and bolds no column.
    const int trimestre = c.trimestre >= 1 && c.trimestre <= 3 ? c.trimestre : 0;
    if (trimestre) {
        t.gras(true);
        t.taille(10);
        t.texteDans(1700, 100, c.nomClasse + phraseTrimestre(trimestre) + c.anneeScolaire, 9850 - Impression::JeuTexte);
    }
    t.gras(false);
    t.italique(true);
    t.taille(6);
    t.texte(9850, 350, Impression::piedDePage(c.date));
    t.italique(false);
    t.taille(9);

    // The frame and 34 horizontal rules every 400 units, from 1000 to 14200, make the grid. The
    // vertical rules are drawn only over the Blocs spans, so they stop across the blank rows that
    // yLigneImprimee leaves.
    t.cadreEnLignes(400, 600, 10870, 16000);
    for (int i = 1; i <= 34; ++i)
        t.ligne(400, 600 + 400 * i, 10870, 600 + 400 * i);
    static constexpr int Blocs[7][2] = {{600, 2200}, {2600, 3800}, {4200, 5400}, {5800, 7000},
                                        {7400, 8600}, {9000, 11400}, {11800, 14200}};
    for (int k = 0; k <= 13; ++k)
        for (const auto &b : Blocs)
            t.ligne(3700 + 510 * k, b[0], 3700 + 510 * k, b[1]);

    // Column k (from 1) lies between the rules at 3700 + 510 (k - 1) and 3700 + 510 k; the last
    // one runs to the frame.
    auto finColonne = [](int k) { return (k < NombreSeries ? 3700.0 + 510 * k : 10870.0) - Impression::JeuTexte; };
    for (int r = 0; r < NombreLignes; ++r)
        t.texteDans(420, yLigneImprimee(r), titreLigneImprimee(r), 3700 - Impression::JeuTexte);
    for (int k = 1; k <= NombreSeries; ++k) {
        // Header k sits over series k − 1, so k == trimestre + 1 bolds the same column as s ==
        // trimestre below.
        t.gras(trimestre && k == trimestre + 1);
        t.texteDans(3200 + 510 * k, 620, c.table.LblBilanComplet[size_t(k)].trimmed(), finColonne(k));
    }
    t.taille(8);
    for (int s = 0; s < NombreSeries; ++s) {
        t.gras(trimestre && s == trimestre);
        for (int r = 0; r < NombreLignes; ++r) {
            const QString &cellule = c.table.texte(s, r);
            if (celluleImprimee(r, cellule))
                t.texteDans(3720 + 510 * s, yLigneImprimee(r), cellule, finColonne(s + 1));
        }
    }

    t.italique(true);
    t.gras(true);
    // The caption prints even when all four appreciation lines are empty.
    t.texteDans(420, 14300, QStringLiteral("Avis sur la classe :"), 1440 - Impression::JeuTexte);
    t.gras(false);
    const AvisImprime avis = avisImprime(c.avis);
    if (avis.imprime) {
        t.texteDans(1440, 14300, avis.ligne14300, 10870 - Impression::JeuTexte);
        t.texteDans(420, 14650, avis.ligne14650, 10870 - Impression::JeuTexte);
        t.texteDans(420, 15000, avis.ligne15000, 10870 - Impression::JeuTexte);
    }
    document.pages.append(page);
    return document;
}

} // namespace Bilans
