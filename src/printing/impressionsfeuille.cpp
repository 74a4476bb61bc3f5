/*
 * Lays out three single pages from a grade-sheet snapshot: the portrait pupil list, the landscape
 * appreciations sheet and the landscape grade sheet. Each page function counts the named pupils,
 * builds a Page and draws it through one Traceur in order: heading, frame and rules, pupil rows,
 * statistics rows, then footer. The two landscape sheets share classeTaille for their row step,
 * grey bands and statistics position, and bandesEtDoubleRegle to paint them. The grade sheet also
 * picks its assignment column positions from colonnes. Font size, bold and italic are Traceur
 * state, so each text takes whatever was last set before it.
 */
#include "printing/impressionsfeuille.h"
#include "common/nombres.h"
#include "printing/mesuretexte.h"

using namespace Impression;

namespace {
constexpr Couleur GrisBandes = 0xE6E6E6;

// The grey bands of the landscape sheets, and the double rule over their statistics.
void bandesEtDoubleRegle(Traceur &p, const ClasseTaille &c)
{
    // Each band starts 10 above rows 0, 2, 4 and so on, because every size class has a pasBandes
    // twice its row step, which shades one row in two. With 40 pupils the 22 bands run from 1870
    // to 1870 + 21*640 + 310 = 15620.
    for (int j = 0; j < c.bandes; ++j)
        p.rectanglePlein(410, 1870 + c.pasBandes * j, 10860, 1870 + c.pasBandes * j + c.hauteurBande, GrisBandes);
    if (c.doubleRegle > 0) {
        p.ligne(400, c.doubleRegle, 10870, c.doubleRegle);
        p.ligne(400, c.doubleRegle + 10, 10870, c.doubleRegle + 10);
    }
}

const QString Reussite = QStringLiteral("Le nombre d'élèves ayant la moyenne");
} // namespace

// There are three row steps by pupil count. Within them the double rule sits at 14660 for 38 to 40
// pupils, at 14770 for 41 to 43, nowhere for 44 to 47, and at 14880 from 48 on.
ClasseTaille classeTaille(int n)
{
    ClasseTaille c;
    if (n <= 40)
        c = {320, 22, 640, 310, 14690, 0};
    else if (n <= 43)
        c = {300, 24, 600, 310, 14780, 14770};
    else
        c = {260, 27, 520, 260, 14900, 0};
    // For 39 pupils the first class applies (step 320, 22 bands every 640, statistics from 14690),
    // then this override adds the double rule at 14660.
    if (n >= 38 && n <= 40)
        c.doubleRegle = 14660;
    else if (n >= 48)
        c.doubleRegle = 14880;
    return c;
}

namespace ImpressionListe {
Page page(const InstantaneFeuille &f, int dernierDevoirAvecBilan)
{
    const int n = f.nombreEleves();
    // The layout tightens once the class exceeds 38 pupils or the last grade-sheet print had any
    // assignment with statistics: the frame starts at 1000 instead of 1400 and the type drops from
    // 10 to 8 points.
    const bool serre = n > 38 || dernierDevoirAvecBilan > 0;
    const double y0 = serre ? 1000 : 1400;
    const double taille = serre ? 8 : 10;
    // Rows tighten already at 38 pupils, one pupil before the frame and type do, so 38 pupils get
    // a 230 step under the large frame.
    const double pas = n <= 37 ? 300 : 230;

    Page page;
    page.zone = f.zone;
    Traceur p(page);
    // The term and year start at 345 units per character of the untrimmed class name, and enTete
    // pushes them further right if the class name would reach them.
    enTete(p, f.classe, 1090, 20, 345.0 * f.classe.size(), 50, f.trimestre + QStringLiteral("  ") + f.annee);

    // The dot-grid bands follow the row step chosen above: 20 bands every 600 for up to 37 pupils,
    // otherwise 26 bands every 460. Each band covers one row in two (600 = 2*300, 460 = 2*230).
    for (int b = 0, bandes = n <= 37 ? 20 : 26; b < bandes; ++b) {
        const double haut = n <= 37 ? 2030 + 600 * b : 2030 + 460 * b;
        p.grillePoints(630, haut, 10980, haut + (n <= 37 ? 270 : 210), 30);
    }

    p.cadreEnLignes(600, y0, 11000, 15000);
    p.taille(taille);
    p.texte(1350, 1050, QStringLiteral(" Les élèves"));
    for (double x : {4100, 4110, 4700, 4710})
        p.ligne(x, y0, x, 15000);

    for (int i = 0; i < n; ++i) {
        // Surnames over 13 characters keep 13 and a dot, and first names over 15 keep 15. Each
        // text is bounded by the next column or rule, less its gap.
        p.texteDans(630, 2050 + pas * i, Coupes::nom(f.noms[size_t(i)], 13, 13), 2430 - JeuTexte);
        p.texteDans(2430, 2050 + pas * i, Coupes::nom(f.prenoms[size_t(i)], 15, 15), 4100 - JeuRegle);
    }

    // The footer comes last in 6-point italic, below the frame's bottom at 15000.
    p.taille(6);
    p.italique(true);
    p.texte(9250, 15050, piedDePage(f.date));
    return page;
}
} // namespace ImpressionListe

namespace ImpressionAppreciations {
Page page(const InstantaneFeuille &f)
{
    const int n = f.nombreEleves();
    const int t = f.trimestreCourant;
    const ClasseTaille c = classeTaille(n);
    const double tailleNoms = n <= 43 ? 9 : 8;

    Page page;
    page.orientation = Orientation::Paysage;
    page.largeur = 10900;
    page.zone = f.zone;
    Traceur p(page);

    // Here the x of the term and year counts the trimmed class name, at 150 units a character.
    enTete(p, f.classe, 1700, 100, 1700 + 150.0 * f.classe.trimmed().size(), 130,
           f.trimestre + QStringLiteral("  ") + f.annee + QStringLiteral("    - LES APPRECIATIONS"));
    p.cadreEnLignes(400, 600, 10870, 16000);

    p.gras(true);
    p.taille(9);
    p.texte(1150, 630, QStringLiteral(" Les élèves : ") + QString::number(n));
    p.texte(3400, 630, QStringLiteral("Les moyennes"));
    p.gras(false);

    bandesEtDoubleRegle(p, c);
    p.ligne(400, 950, 3100, 950);
    p.ligne(3100, 1550, 4530, 1550);
    p.ligne(3110, 1850, 10870, 1850);
    for (double x : {3100, 3110})
        p.ligne(x, 600, x, 16000);
    for (double x : {3470, 3820, 4170})
        p.ligne(x, 1550, x, 16000);
    for (double x : {4520, 4530})
        p.ligne(x, 600, x, 16000);

    p.taille(6);
    p.texte(3150, 1570, QStringLiteral("Année"));
    p.texte(3500, 1570, QStringLiteral("Trim. 1"));
    p.texte(3870, 1570, QStringLiteral("Trim. 2"));
    p.texte(4210, 1570, QStringLiteral("Trim. 3"));

    // Term averages sit at these three x, one per column between the rules at 3470, 3820 and 4170.
    // The shown term's column is bold.
    static constexpr std::array<double, 3> XTrimestres = {3490, 3840, 4190};
    for (int i = 0; i < n; ++i) {
        const double y = 1880 + c.pas * i;
        p.taille(tailleNoms);
        p.texteDans(420, y, Coupes::nom(f.noms[size_t(i)], 15, 15), 2020 - JeuTexte);
        p.texteDans(2020, y, Coupes::nom(f.prenoms[size_t(i)], 15, 15), 3100 - JeuRegle);
        p.taille(8);
        p.texte(3120, y, f.moyennesAnnuelles[size_t(i)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(tt == t);
            p.texte(XTrimestres[size_t(tt - 1)], y, f.moyenneTrimestre(tt, i));
            p.gras(false);
        }
        p.taille(7);
        // Appreciations are cut to 150 characters before being fitted to the room up to the frame.
        p.texteDans(4540, y, f.appreciations[size_t(i)].left(150), 10870 - JeuRegle);
    }

    p.taille(8);
    // Three statistics rows follow the pupils. In each, bilan[r] is the label, bilan[3 + r] the
    // year value and bilan[3*tt + 3 + r] term tt, so term 2's second row reads bilan[10]. Only the
    // shown term's row 0, the averages, is bold.
    for (int r = 0; r < 3; ++r) {
        const double y = c.debutPied + c.pas * r;
        p.texte(420, y, f.bilan[size_t(r)]);
        p.texte(3130, y, f.bilan[size_t(3 + r)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(r == 0 && tt == t);
            p.texte(XTrimestres[size_t(tt - 1)], y, f.bilan[size_t(3 * tt + 3 + r)]);
            p.gras(false);
        }
    }
    p.italique(true);
    const double yReussite = c.debutPied + 3 * c.pas;
    p.texte(420, yReussite, Reussite);
    static constexpr std::array<double, 4> XReussite = {3130, 3500, 3840, 4190};
    // A count of pupils with the average shows only where that column's row-0 statistic is filled.
    // For example, s = 0 checks bilan[3] for the year, and s = 2 checks bilan[9] and prints
    // nombreDeMoyenne[2].
    for (int s = 0; s <= 3; ++s)
        if (!f.bilan[size_t(3 + 3 * s)].isEmpty())
            p.texte(XReussite[size_t(s)], yReussite, f.nombreDeMoyenne[size_t(s)]);

    if (!(f.appreciations[50].isEmpty() && f.appreciations[51].isEmpty() && f.appreciations[52].isEmpty()
          && f.appreciations[53].isEmpty())) {
        p.gras(true);
        p.texteDans(4620, 620, QStringLiteral("Avis sur la classe :"), 5640 - JeuTexte);
        p.gras(false);
        p.texteDans(5640, 620, f.appreciations[50], 10870 - JeuRegle);
        p.texteDans(4570, 920, f.appreciations[51], 10870 - JeuRegle);
        p.texteDans(4570, 1220, f.appreciations[52], 10870 - JeuRegle);
        p.texteDans(4570, 1520, f.appreciations[53], 10870 - JeuRegle);
    }

    p.taille(5);
    p.texte(10050, 16020, piedDePage(f.date));
    return page;
}
} // namespace ImpressionAppreciations

namespace ImpressionPaysage {
// More assignments and the Bon/Ma column squeeze the columns. Without Bon/Ma, up to 7 assignments
// step 840 from 6200, 8 step 700 from 6060, and more step 550 from 6000. With it, the squeeze
// starts one assignment earlier and goes down to 680, then 500. With 10 assignments and no Bon/Ma,
// column 10 lands at 6000 + 8*550 = 10400, inside the frame at 10870.
Colonnes colonnes(int d, bool bonusMalus)
{
    if (!bonusMalus) {
        if (d <= 7)
            return {6200, 840};
        return d == 8 ? Colonnes{6060, 700} : Colonnes{6000, 550};
    }
    if (d <= 6)
        return {6200, 840};
    if (d == 7)
        return {6060, 700};
    return d == 8 ? Colonnes{6040, 680} : Colonnes{5960, 500};
}

Page page(const InstantaneFeuille &f)
{
    const int n = f.nombreEleves();
    const int d = f.dernierDevoirAvecBilan();
    const int t = f.trimestreCourant;
    const bool bonus = f.colonneBonusMalus();
    const ClasseTaille c = classeTaille(n);
    const double tailleCorps = n <= 43 ? 8 : 7;
    // This call must stay above the lambda also named colonnes declared further down, which hides
    // this function from that point on.
    const Colonnes col = colonnes(d, bonus);
    // Column 1 is fixed just right of the rule at 5340, and columns 2 to 10 follow the chosen
    // layout. With 7 assignments and no Bon/Ma, column 8 falls at 6200 + 6*840 = 11240, past the
    // frame.
    auto x = [&col](int k) { return k == 1 ? 5360.0 : double(col.pos + (k - 2) * col.espace); };

    Page page;
    page.orientation = Orientation::Paysage;
    page.zone = f.zone;
    Traceur p(page);
    using R = Traceur::Repli;
    // Assignment columns end at the Bon/Ma rule, or at the frame without one: a column that the
    // layout places at or past it (one after the last assignment with statistics) prints nothing.
    const double finColonnes = bonus ? 10470 : 10870;
    auto dansColonne = [&](int k, auto &&texteDe) { return x(k) < finColonnes ? texteDe(k) : QString(); };
    // The room of a text in the assignment columns ends before whatever comes first on its line:
    // the next text printed, the Bon/Ma rule or the frame. Past the columns with statistics a text
    // that only a speck would fit is left out; those of the columns with statistics are cut at
    // the least legible size.
    auto bornes = [&](double xBonMa, const QString &bonMa, auto &&texteDe) {
        Bornes b(page.largeur);
        b.regle(10870);
        if (bonus)
            b.regle(10470);
        b.texte(xBonMa, bonMa);
        for (int k = 1; k <= 10; ++k)
            b.texte(x(k), dansColonne(k, texteDe));
        return b;
    };
    auto colonnes = [&](double y, const Bornes &b, auto &&texteDe) {
        // Columns with statistics have their text cut to fit; texts in the other columns are left
        // out when they do not fit.
        for (int k = 1; k <= 10; ++k)
            p.texteDans(x(k), y, dansColonne(k, texteDe), b.fin(x(k)), f.aUnBilan(k) ? R::Coupe : R::Omis);
    };

    // Unlike the appreciations sheet, the heading's x here counts the class name untrimmed.
    enTete(p, f.classe, 1700, 100, 1700 + 150.0 * f.classe.size(), 130, f.trimestre + QStringLiteral("  ") + f.annee);
    p.gras(true);
    p.cadreEnLignes(400, 600, 10870, 16000);

    p.taille(9);
    p.texte(1150, 630, QStringLiteral(" Les élèves : ") + QString::number(n));
    p.texte(3780, 630, QStringLiteral("Les moyennes"));
    p.texte(6950, 630, titreNotes(t));

    bandesEtDoubleRegle(p, c);
    p.ligne(400, 950, 3400, 950);
    p.ligne(4930, 950, 10870, 950);
    p.ligne(4930, 1250, 10870, 1250);
    p.ligne(3410, 1550, 10870, 1550);
    p.ligne(3410, 1850, 10870, 1850);
    for (double xv : {3400, 3410})
        p.ligne(xv, 600, xv, 16000);
    for (double xv : {3780, 4160, 4540})
        p.ligne(xv, 1550, xv, 16000);
    for (double xv : {4920, 4930})
        p.ligne(xv, 600, xv, 16000);
    p.ligne(5340, 950, 5340, 16000);

    p.gras(false);
    p.taille(7);
    p.texte(3450, 1570, QStringLiteral("Année"));
    p.texte(3800, 1570, QStringLiteral("Trim. 1"));
    p.texte(4180, 1570, QStringLiteral("Trim. 2"));
    p.texte(4560, 1570, QStringLiteral("Trim. 3"));
    p.texte(4950, 1570, QStringLiteral("Dates"));
    p.texte(4950, 1270, QStringLiteral("Intitulés"));
    p.texte(4950, 970, QStringLiteral("Coef."));
    // The Bon/Ma rule is drawn only when the total bonus-malus box is filled, the same test that
    // sets finColonnes to 10470.
    if (bonus) {
        p.texte(10480, 1570, QStringLiteral("Bon/Ma"));
        p.ligne(10470, 950, 10470, 16000);
    }

    // Coefficients are read at index k, whereas titles and dates are read at k - 1, and only
    // numeric coefficients print.
    auto coefficient = [&](int k) {
        const QString &t = f.coefficients[size_t(k)];
        return Nombres::estNumerique(t) ? t : QString();
    };
    // Titles print only for assignments with statistics, with blanks trimmed and cut to 6
    // characters.
    auto titre = [&](int k) { return f.aUnBilan(k) ? Coupes::titre(f.titres[size_t(k - 1)], 6) : QString(); };
    auto date = [&](int k) { return Coupes::date(f.dates[size_t(k - 1)]); };
    // The coefficient and title lines use the 7-point type set above; only the dates drop to 5
    // points.
    colonnes(970, bornes(0, {}, coefficient), coefficient);
    colonnes(1270, bornes(0, {}, titre), titre);
    p.taille(5);
    // "Bon/Ma" stands on the dates' line.
    colonnes(1580, bornes(10480, bonus ? QStringLiteral("Bon/Ma") : QString(), date), date);

    static constexpr std::array<double, 3> XTrimestres = {3800, 4180, 4560};
    p.taille(tailleCorps);
    for (int i = 0; i < n; ++i) {
        const double y = 1880 + c.pas * i;
        p.texteDans(420, y, Coupes::nom(f.noms[size_t(i)], 15, 15), 2270 - JeuTexte, R::Coupe);
        p.texteDans(2270, y, Coupes::nom(f.prenoms[size_t(i)], 15, 15), 3400 - JeuRegle, R::Coupe);
        p.texte(3420, y, f.moyennesAnnuelles[size_t(i)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(tt == t);
            p.texte(XTrimestres[size_t(tt - 1)], y, f.moyenneTrimestre(tt, i));
            p.gras(false);
        }
        auto note = [&](int k) { return f.note(k, i); };
        // Each pupil row gets its own bounds, which include that pupil's Bon/Ma text at 10500. The
        // last note column therefore stops before it, and the Bon/Ma text is bounded by the same
        // set.
        const Bornes ligne = bornes(10500, f.bonusMalus[size_t(i)], note);
        colonnes(y, ligne, note);
        p.texteDans(10500, y, f.bonusMalus[size_t(i)], ligne.fin(10500), R::Coupe);
    }

    // The averages row is shifted 30 units right of the term columns the other rows use.
    static constexpr std::array<double, 3> XTrimestresMoyenne = {3830, 4210, 4590};
    for (int r = 0; r < 3; ++r) {
        const double y = c.debutPied + c.pas * r;
        p.texte(420, y, f.bilan[size_t(r)]);
        p.texte(3430, y, f.bilan[size_t(3 + r)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(r == 0 && tt == t);
            p.texte(r == 0 ? XTrimestresMoyenne[size_t(tt - 1)] : XTrimestres[size_t(tt - 1)], y, f.bilan[size_t(3 * tt + 3 + r)]);
            p.gras(false);
        }
        p.gras(r == 0);
        // Row r of assignment k is bilan[15 + 3*(k - 1) + r], so the averages of assignment 3 are
        // at bilan[21]. Row 0 is the same slot that aUnBilan tests, and it is bold.
        auto valeur = [&](int k) { return f.bilan[size_t(15 + 3 * (k - 1) + r)]; };
        colonnes(y, bornes(0, {}, valeur), valeur);
        p.gras(false);
    }
    p.italique(true);
    const double yReussite = c.debutPied + 3 * c.pas;
    p.texte(420, yReussite, Reussite);
    if (!f.bilan[3].isEmpty())
        p.texte(3430, yReussite, f.nombreDeMoyenne[0]);
    for (int tt = 1; tt <= 3; ++tt)
        if (!f.bilan[size_t(3 * tt + 3)].isEmpty())
            p.texte(XTrimestres[size_t(tt - 1)], yReussite, f.nombreDeMoyenne[size_t(tt)]);
    // Assignment k uses nombreDeMoyenne[3 + k], so assignment 10 reads index 13, the last of the
    // array.
    for (int k = 1; k <= 10; ++k)
        if (f.aUnBilan(k))
            p.texte(x(k), yReussite, f.nombreDeMoyenne[size_t(3 + k)]);

    p.taille(5);
    p.texte(9250, 16020, piedDePage(f.date));
    return page;
}
} // namespace ImpressionPaysage
