#include "printing/impressionnotes.h"
#include "common/nombres.h"
#include "printing/mesuretexte.h"

#include <QList>

using namespace Impression;

namespace ImpressionNotes {
namespace {
struct Segment {
    double x1, y1, x2, y2;
};

// The x of one column of the statistics rows: caption, year, terms 1 to 3, assignment 1.
using XStatistiques = std::array<double, 6>;

// Everything in which the five layouts differ; the code below is shared.
struct Gabarit {
    int devoirs;    // assignment columns: 6 or 10
    int rangees;    // sheet rows printed
    double pasRangee;
    double tailleRangee;
    std::array<double, 3> xTitres;  // " Les élèves : ", "Les moyennes", the marks heading
    QList<Segment> lignes;
    double tailleLibelles;
    std::array<double, 4> xLibellesMoyennes; // "Année", "Trim. 1..3" at y 2000
    double xLibelles;                        // "Dates", "Intitulés", "Coef."
    QString intitules;
    double tailleIntitules;
    int bandes;
    double pasBandes, hauteurBande;
    double tailleCoef, xCoef1;
    int coupeTitre;
    double tailleDate, xDate1;
    double xBoMa, tailleBoMa, xLigneBoMa;
    // Pupil rows.
    int gardeNom, maxNom;       // surname: longer than maxNom -> first gardeNom (+ "." when marqueNom)
    bool marqueNom;
    int maxPrenom, gardePrenom; // first name: longer than maxPrenom -> first gardePrenom + "."
    std::array<double, 4> xMoyennes; // year, terms 1..3
    double xNote1;
    bool toutesLesNotes;             // false: marks of 6 to 10 only with statistics
    double xBonus, tailleBonus;
    bool bonusToujours;              // printed even without the column
    // Statistics.
    std::array<double, 3> yStatistiques;
    std::array<XStatistiques, 3> xStatistiques;
    double yReussite;
    QString libelleReussite;
    std::array<double, 5> xReussite; // year, terms 1..3, assignment 1
    double decalageDevoir2, decalageDevoirs;
};

const QList<Segment> LignesAB = {
    {600, 1350, 3900, 1350}, {6270, 1350, 10870, 1350}, {6270, 1650, 10870, 1650}, {3910, 1950, 10870, 1950},
    {3910, 2250, 10870, 2250}, {3900, 1000, 3900, 16000}, {3910, 1000, 3910, 16000}, {4500, 1950, 4500, 16000},
    {5080, 1950, 5080, 16000}, {5680, 1950, 5680, 16000}, {6260, 1000, 6260, 16000}, {6270, 1000, 6270, 16000},
    {6850, 1350, 6850, 16000},
};
const QList<Segment> LignesD = {
    {600, 1350, 3600, 1350}, {5970, 1350, 10870, 1350}, {5970, 1650, 10870, 1650}, {3610, 1950, 10870, 1950},
    {3610, 2250, 10870, 2250}, {3600, 1000, 3600, 16000}, {3610, 1000, 3610, 16000}, {4200, 1950, 4200, 16000},
    {4780, 1950, 4780, 16000}, {5380, 1950, 5380, 16000}, {5960, 1000, 5960, 16000}, {5970, 1000, 5970, 16000},
    {6550, 1350, 6550, 16000},
};
const QList<Segment> LignesCE = {
    {600, 1350, 3500, 1350}, {5320, 1350, 10870, 1350}, {5320, 1650, 10870, 1650}, {3510, 1950, 10870, 1950},
    {3510, 2250, 10870, 2250}, {3500, 1000, 3500, 16000}, {3510, 1000, 3510, 16000}, {3960, 1950, 3960, 16000},
    {4410, 1950, 4410, 16000}, {4860, 1950, 4860, 16000}, {5310, 1000, 5310, 16000}, {5320, 1000, 5320, 16000},
    {5680, 1350, 5680, 16000},
};

const QString Intitules = QStringLiteral("Intitulés");
const QString ReussiteA = QStringLiteral("Nombre d'élèves ayant la moyenne");
const QString Reussite = QStringLiteral("Le nombre d'élèves ayant la moyenne ");

const Gabarit &gabarit(Disposition d)
{
    static const Gabarit A{6, 40, 300, 9, {1350, 4300, 6950}, LignesAB, 7, {3960, 4540, 5140, 5740}, 6310,
                           Intitules, 7, 23, 600, 270, 7, 6900, 6, 5, 6860, 10400, 7, 10390,
                           13, 15, true, 15, 14, {3920, 4520, 5120, 5720}, 6860, true, 10400, 8, true,
                           {14880, 15180, 15480},
                           {XStatistiques{620, 3950, 4540, 5140, 5740, 6860}, XStatistiques{620, 3970, 4540, 5140, 5740, 6860},
                            XStatistiques{620, 3970, 4540, 5140, 5740, 6860}},
                           15780, ReussiteA, {3970, 4610, 5210, 5810, 6930}, 70, 70};
    static const Gabarit B{6, 46, 260, 8, {1350, 4300, 6950}, LignesAB, 8, {3960, 4540, 5140, 5740}, 6310,
                           Intitules, 8, 27, 520, 210, 8, 6900, 6, 6, 6860, 10430, 8, 10410,
                           14, 14, false, 14, 14, {3920, 4520, 5120, 5720}, 6860, true, 10460, 8, false,
                           {15020, 15280, 15540},
                           {XStatistiques{620, 3950, 4540, 5140, 5740, 6860}, XStatistiques{620, 3970, 4540, 5140, 5740, 6860},
                            XStatistiques{620, 3970, 4540, 5140, 5740, 6860}},
                           15020 + 3 * 260, Reussite, {3970, 4540, 5140, 5740, 6860}, 0, 0};
    static const Gabarit C{10, 46, 260, 8, {1150, 3800, 6550}, LignesCE, 7, {3520, 3970, 4420, 4870}, 5330,
                           QStringLiteral("Intitu."), 7, 27, 520, 210, 8, 5700, 7, 5, 5690, 10470, 7, 10450,
                           14, 14, false, 13, 13, {3520, 3990, 4440, 4890}, 5690, false, 10480, 8, false,
                           {15020, 15280, 15540},
                           {XStatistiques{620, 3520, 3990, 4440, 4890, 5690}, XStatistiques{620, 3520, 3990, 4440, 4890, 5690},
                            XStatistiques{620, 3520, 3990, 4440, 4890, 5690}},
                           15020 + 3 * 260, Reussite, {3590, 4060, 4510, 4960, 5760}, 50, 70};
    static const Gabarit D{6, 50, 240, 8, {1350, 4300, 6950}, LignesD, 7, {3660, 4240, 4840, 5440}, 6010,
                           Intitules, 7, 29, 480, 210, 7, 6600, 6, 6, 6560, 10470, 7, 10450,
                           14, 14, false, 14, 14, {3620, 4220, 4820, 5420}, 6560, true, 10480, 8, true,
                           {15000, 15240, 15480},
                           {XStatistiques{620, 3650, 4240, 4840, 5440, 6560}, XStatistiques{620, 3670, 4240, 4840, 5440, 6560},
                            XStatistiques{620, 3650, 4220, 4840, 5440, 6560}},
                           15720, Reussite, {3640, 4220, 4820, 5420, 6560}, 50, 70};
    static const Gabarit E{10, 50, 240, 8, {1150, 3800, 6550}, LignesCE, 7, {3520, 3970, 4420, 4870}, 5330,
                           QStringLiteral("Intitu."), 7, 29, 480, 210, 8, 5700, 7, 5, 5690, 10470, 7, 10450,
                           14, 14, false, 13, 13, {3520, 3990, 4440, 4890}, 5690, false, 10480, 8, false,
                           {15020, 15260, 15500},
                           {XStatistiques{620, 3520, 3990, 4440, 4890, 5690}, XStatistiques{620, 3520, 3990, 4440, 4890, 5690},
                            XStatistiques{620, 3520, 3990, 4440, 4890, 5690}},
                           15740, Reussite, {3590, 4060, 4510, 4960, 5760}, 50, 70};
    switch (d) {
    case Disposition::A: return A;
    case Disposition::B: return B;
    case Disposition::C: return C;
    case Disposition::D: return D;
    case Disposition::E: return E;
    }
    return A;
}

} // namespace

Disposition choix(int n, int d)
{
    if (n <= 40 && d <= 6)
        return Disposition::A;
    if (n > 38 && n <= 46 && d <= 6)
        return Disposition::B;
    if (n <= 46 && d >= 7)
        return Disposition::C;
    if (n >= 47 && d <= 6)
        return Disposition::D;
    return Disposition::E;
}

Colonnes colonnes(Disposition disposition, int d, bool bonusMalus)
{
    switch (disposition) {
    case Disposition::A:
    case Disposition::B:
        if (d <= 4 || (d == 5 && !bonusMalus))
            return {7700, 840};
        if (d == 5)
            return {7580, 760};
        if (!bonusMalus)
            return {7580, disposition == Disposition::A ? 680 : 700};
        return {7460, 600};
    case Disposition::D:
        if (d <= 4)
            return {7400, 860};
        if (d == 5)
            return bonusMalus ? Colonnes{7180, 800} : Colonnes{7400, 840};
        return bonusMalus ? Colonnes{7160, 650} : Colonnes{7200, 700};
    case Disposition::C:
    case Disposition::E:
        if (d <= 7)
            return {6390, bonusMalus ? 720 : 800};
        if (d == 8)
            return {6350, bonusMalus ? 600 : 680};
        if (d == 9)
            return bonusMalus ? Colonnes{6170, 530} : Colonnes{6210, 600};
        return bonusMalus ? Colonnes{6170, 480} : Colonnes{6210, 520};
    }
    return {7700, 840};
}

Page page(const InstantaneFeuille &f)
{
    const int n = f.nombreEleves();
    const int d = f.dernierDevoirAvecBilan();
    const int t = f.trimestreCourant;
    const bool bonus = f.colonneBonusMalus();
    const Disposition disposition = choix(n, d);
    const Gabarit &g = gabarit(disposition);
    const Colonnes c = colonnes(disposition, d, bonus);
    auto x = [&c](int k) { return double(c.x0 + (k - 2) * c.pas); };
    const double finPrenom = g.lignes[5].x1 - JeuRegle; // the rule before the averages

    Page page;
    page.orientation = Orientation::Portrait;
    page.largeur = 11000;
    page.hauteur = 16200;
    page.zone = f.zone;
    Traceur p(page);
    using R = Traceur::Repli;
    // Assignment columns end at the Bo/Ma rule, or at the frame without one. A column that the
    // layout places at or past it (one after the last assignment with statistics) prints nothing:
    // past the frame it would be cut at the paper's edge, behind the rule it would read as the
    // pupil's bonus.
    const double finColonnes = bonus ? g.xLigneBoMa : 10870;
    auto colonne = [&](double xk, const QString &texte) { return std::pair{xk, xk < finColonnes ? texte : QString()}; };
    // Past the columns with statistics a text that only a speck would fit is left out; the texts
    // of those columns are cut at the least legible size, never printed across their neighbour.
    auto repli = [&f](int k) { return f.aUnBilan(k) ? R::Coupe : R::Omis; };
    // The room of a text in the assignment columns ends before whatever comes first on its line:
    // the next text printed, the Bo/Ma rule or the frame. A wide text ("Abst(e)") prints smaller
    // instead of running into it.
    auto bornes = [&](std::initializer_list<std::pair<double, QString>> autres, auto &&cellule) {
        Bornes b(page.largeur);
        b.regle(10870);
        if (bonus)
            b.regle(g.xLigneBoMa);
        for (const auto &[xa, texte] : autres)
            b.texte(xa, texte);
        for (int k = 1; k <= g.devoirs; ++k) {
            const auto [xk, texte] = cellule(k);
            b.texte(xk, texte);
        }
        return b;
    };

    // Heading and frame.
    enTete(p, f.classe, 1700, 100, 100.0 * f.classe.size() + 1700, 550, f.trimestre + QStringLiteral("  ") + f.annee);
    p.gras(true);
    p.cadreEnLignes(600, 1000, 10870, 16000);

    // Block titles, still bold.
    p.taille(10);
    p.texte(g.xTitres[0], 1050, QStringLiteral(" Les élèves : ") + QString::number(n));
    p.texte(g.xTitres[1], 1050, QStringLiteral("Les moyennes"));
    p.texte(g.xTitres[2], 1050, titreNotes(t));
    for (const Segment &s : g.lignes)
        p.ligne(s.x1, s.y1, s.x2, s.y2);

    p.gras(false);
    p.taille(g.tailleLibelles);
    static const std::array<QString, 4> LibellesMoyennes = {QStringLiteral("Année"), QStringLiteral("Trim. 1"),
                                                            QStringLiteral("Trim. 2"), QStringLiteral("Trim. 3")};
    // Each caption ends before the rule on its right: those of the averages, then that of the
    // assignments' captions.
    for (int i = 0; i < 4; ++i)
        p.texteDans(g.xLibellesMoyennes[size_t(i)], 2000, LibellesMoyennes[size_t(i)], g.lignes[7 + i].x1 - JeuRegle,
                    R::Coupe);
    const double finLibelles = g.lignes[12].x1 - JeuRegle;
    p.texteDans(g.xLibelles, 2000, QStringLiteral("Dates"), finLibelles, R::Coupe);
    p.texteDans(g.xLibelles, 1400, QStringLiteral("Coef."), finLibelles, R::Coupe);
    p.taille(g.tailleIntitules);
    p.texteDans(g.xLibelles, 1700, g.intitules, finLibelles, R::Coupe);

    // Assignment heads: coefficient, title when the assignment has statistics, date.
    auto coefficient = [&](int k) {
        const QString &t = f.coefficients[size_t(k)];
        return colonne(k == 1 ? g.xCoef1 : x(k), Nombres::estNumerique(t) ? t : QString());
    };
    auto titre = [&](int k) {
        return colonne(k == 1 ? g.xCoef1 : x(k), f.aUnBilan(k) ? Coupes::titre(f.titres[size_t(k - 1)], g.coupeTitre) : QString());
    };
    auto date = [&](int k) { return colonne(k == 1 ? g.xDate1 : x(k), Coupes::date(f.dates[size_t(k - 1)])); };
    const QString boMa = bonus ? QStringLiteral("Bo/Ma") : QString();
    const Bornes ligneCoefficients = bornes({}, coefficient);
    const Bornes ligneTitres = bornes({{g.xBoMa, boMa}}, titre);
    const Bornes ligneDates = bornes({}, date);

    if (bonus) {
        p.taille(g.tailleBoMa);
        p.texteDans(g.xBoMa, 1700, boMa, ligneTitres.fin(g.xBoMa), R::Coupe);
        p.ligne(g.xLigneBoMa, 1350, g.xLigneBoMa, 16000);
    }

    // Every other line shaded with dots 30 units apart.
    for (int b = 0; b < g.bandes; ++b)
        p.grillePoints(630, 2260 + g.pasBandes * b, 10860, 2260 + g.pasBandes * b + g.hauteurBande, 30);

    p.taille(g.tailleCoef);
    for (int k = 1; k <= g.devoirs; ++k) {
        const auto [xk, texte] = coefficient(k);
        p.texteDans(xk, 1400, texte, ligneCoefficients.fin(xk), repli(k));
    }
    p.taille(7);
    for (int k = 1; k <= g.devoirs; ++k) {
        const auto [xk, texte] = titre(k);
        p.texteDans(xk, 1700, texte, ligneTitres.fin(xk), R::Coupe);
    }
    p.taille(g.tailleDate);
    for (int k = 1; k <= g.devoirs; ++k) {
        const auto [xk, texte] = date(k);
        p.texteDans(xk, 2030, texte, ligneDates.fin(xk), repli(k));
    }

    // Pupil rows: every row of the layout, whatever it holds. A name too wide for its room at the
    // least legible size is cut there rather than printed across the next column.
    for (int i = 0; i < g.rangees; ++i) {
        const double y = 2280 + g.pasRangee * i;
        p.taille(g.tailleRangee);
        p.texteDans(620, y, Coupes::nom(f.noms[size_t(i)], g.maxNom, g.gardeNom, g.marqueNom ? QStringLiteral(".") : QString()),
                    2470 - JeuTexte, R::Coupe);
        p.texteDans(2470, y, Coupes::nom(f.prenoms[size_t(i)], g.maxPrenom, g.gardePrenom), finPrenom, R::Coupe);
        p.texte(g.xMoyennes[0], y, f.moyennesAnnuelles[size_t(i)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(tt == t);
            p.texte(g.xMoyennes[size_t(tt)], y, f.moyenneTrimestre(tt, i));
            p.gras(false);
        }
        auto note = [&](int k) {
            return colonne(k == 1 ? g.xNote1 : x(k), g.toutesLesNotes || k <= 5 || f.aUnBilan(k) ? f.note(k, i) : QString());
        };
        const QString bonusMalus = bonus || g.bonusToujours ? f.bonusMalus[size_t(i)] : QString();
        const Bornes ligne = bornes({{g.xBonus, bonusMalus}}, note);
        for (int k = 1; k <= g.devoirs; ++k) {
            const auto [xk, texte] = note(k);
            p.texteDans(xk, y, texte, ligne.fin(xk), repli(k));
        }
        if (!bonusMalus.isEmpty()) {
            p.taille(g.tailleBonus);
            p.texteDans(g.xBonus, y, bonusMalus, ligne.fin(g.xBonus), R::Coupe);
        }
    }

    // Class average, best and worst mark.
    p.taille(g.tailleRangee);
    for (int r = 0; r < 3; ++r) {
        const double y = g.yStatistiques[size_t(r)];
        const XStatistiques &xs = g.xStatistiques[size_t(r)];
        p.texte(xs[0], y, f.bilan[size_t(r)]);
        p.texte(xs[1], y, f.bilan[size_t(3 + r)]);
        for (int tt = 1; tt <= 3; ++tt) {
            p.gras(r == 0 && tt == t);
            p.texte(xs[size_t(1 + tt)], y, f.bilan[size_t(3 * tt + 3 + r)]);
            p.gras(false);
        }
        p.gras(r == 0);
        auto valeur = [&](int k) { return colonne(k == 1 ? xs[5] : x(k), f.bilan[size_t(15 + 3 * (k - 1) + r)]); };
        const Bornes ligne = bornes({}, valeur);
        for (int k = 1; k <= g.devoirs; ++k) {
            const auto [xk, texte] = valeur(k);
            p.texteDans(xk, y, texte, ligne.fin(xk), repli(k));
        }
        p.gras(false);
    }

    // Pupils who have the average, each count only beside a class average.
    p.italique(true);
    p.taille(8);
    p.texte(620, g.yReussite, g.libelleReussite);
    for (int s = 0; s <= 3; ++s)
        if (!f.bilan[size_t(3 + 3 * s)].isEmpty())
            p.texte(g.xReussite[size_t(s)], g.yReussite, f.nombreDeMoyenne[size_t(s)]);
    for (int k = 1; k <= g.devoirs; ++k) {
        if (!f.aUnBilan(k))
            continue;
        const double xk = k == 1 ? g.xReussite[4] : k == 2 ? c.x0 + g.decalageDevoir2 : x(k) + g.decalageDevoirs;
        p.texte(xk, g.yReussite, f.nombreDeMoyenne[size_t(3 + k)]);
    }

    // Footer.
    p.gras(false);
    p.italique(true);
    p.taille(6);
    p.texte(9250, 16040, piedDePage(f.date));
    return page;
}
} // namespace ImpressionNotes
