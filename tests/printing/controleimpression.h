#pragma once
#include "common/nombres.h"
#include "printing/impressionnotes.h"
#include "printing/impressionsfeuille.h"
#include "printing/mesuretexte.h"

#include <QStringList>

#include <algorithm>
#include <limits>

// The printable area across a page, in the page's own units, as the test knows the paper: never
// from the code under test, which measures its texts against its own idea of the edge.
struct Cadre {
    double gauche = 0, droite = 0;
};

// The printable area when the printer says nothing: A4 (210 x 297 mm) less 10 mm all round,
// upright.
inline constexpr double LargeurA4Mm = 210 - 2 * 10, HauteurA4Mm = 297 - 2 * 10;

// A page that spreads `largeur` units across its printable area, from its left edge.
inline Cadre cadreEchelle(double largeur)
{
    return {0, largeur};
}

// A page in twips, 1440 to the inch, whose point (0, 0) stands `retrait` twips right of the
// printable area's left edge; `largeurMm` is the area across, the upright paper's height when
// the page is landscape.
inline Cadre cadreTwips(double largeurMm, double retrait)
{
    return {-retrait, largeurMm / 25.4 * 1440 - retrait};
}

// What no printed page may show, one line a fault: a text under the least legible size, out of
// the printable area, across a vertical rule (a frame's side included) that its line meets on its
// right, or over another text. Two lines set one em apart do not overprint: against another text
// a line counts one em high, not its ascent and descent.
inline QStringList defautsDeLaPage(const Impression::Page &page, const Cadre &cadre)
{
    using namespace Impression;
    struct Regle {
        double x, y1, y2;
    };
    QList<Regle> regles;
    for (const Element &e : page.elements) {
        if (const auto *l = std::get_if<Ligne>(&e); l && l->x1 == l->x2)
            regles.append({l->x1, qMin(l->y1, l->y2), qMax(l->y1, l->y2)});
        else if (const auto *r = std::get_if<Rectangle>(&e); r && r->contour)
            for (double x : {r->x1, r->x2})
                regles.append({x, qMin(r->y1, r->y2), qMax(r->y1, r->y2)});
    }
    QStringList defauts;
    const QList<Texte> tous = textes(page);
    auto corps = [&page](const Texte &t) {
        Boite b = boite(page, t);
        b.y2 = b.y1 + t.police.taille * 20 / twipsParUniteY(page);
        return b;
    };
    for (qsizetype i = 0; i < tous.size(); ++i) {
        const Texte &t = tous[i];
        const Boite b = boite(page, t);
        const QString qui = QStringLiteral("\"%1\" (%2, %3) taille %4").arg(t.texte).arg(t.x).arg(t.y).arg(t.police.taille);
        if (t.police.taille < TailleLisible)
            defauts << qui + QStringLiteral(" sous 4,5 points");
        if (b.x1 < cadre.gauche || b.x2 > cadre.droite)
            defauts << qui + QStringLiteral(" hors de la zone imprimable (%1 a %2), de %3 a %4")
                                 .arg(cadre.gauche).arg(cadre.droite).arg(b.x1).arg(b.x2);
        for (const Regle &r : regles)
            if (t.x < r.x && r.y1 < b.y2 && b.y1 < r.y2 && b.x2 > r.x)
                defauts << qui + QStringLiteral(" passe la regle %1 de %2").arg(r.x).arg(b.x2 - r.x);
        for (qsizetype j = i + 1; j < tous.size(); ++j)
            if (corps(t).chevauche(corps(tous[j])))
                defauts << qui + QStringLiteral(" sur \"%1\" (%2, %3)").arg(tous[j].texte).arg(tous[j].x).arg(tous[j].y);
    }
    return defauts;
}

// What a grade sheet, portrait or landscape, leaves out of its assignments with statistics, one
// line a text. Each text of those columns (coefficient, title, date, every mark, the three
// statistics and the count of pupils with the average) prints, top to bottom: whole, or its
// first characters at the least legible size where it does not hold, as many as hold before
// the next text or rule on its line; a title may also keep only its first characters at any
// size.
inline QStringList textesDesDevoirsManquants(const Impression::Page &page, const InstantaneFeuille &f, bool paysage)
{
    using namespace Impression;
    const int n = f.nombreEleves(), d = f.dernierDevoirAvecBilan();
    const bool bonus = f.colonneBonusMalus();
    // The columns' band: under the rule below the blocks' titles, above the frame's foot, from
    // the rule left of assignment 1 (by layout) and short of the bonus column's rule.
    double haut = 950, xPremiere = 5340, x0 = 0, pas = 0;
    if (paysage) {
        const ImpressionPaysage::Colonnes c = ImpressionPaysage::colonnes(d, bonus);
        x0 = c.pos;
        pas = c.espace;
    } else {
        using ImpressionNotes::Disposition;
        const Disposition g = ImpressionNotes::choix(n, d);
        const ImpressionNotes::Colonnes c = ImpressionNotes::colonnes(g, d, bonus);
        haut = 1350;
        xPremiere = g == Disposition::D ? 6550 : g == Disposition::C || g == Disposition::E ? 5680 : 6850;
        x0 = c.x0;
        pas = c.pas;
    }
    const double bas = 16000;
    double xFin = 10870;
    for (const Ligne &l : lignes(page))
        if (l.x1 == l.x2 && l.x1 > 10000 && l.x1 < xFin && qMax(l.y1, l.y2) == bas)
            xFin = l.x1;
    auto debut = [&](int k) { return k == 1 ? xPremiere : x0 + (k - 2) * pas; };
    const QList<Texte> tous = textes(page);
    // Whether one more character would have run into what stops the text on its right: the
    // next text on its line or a rule across it, kept off by the gaps the layouts leave (a text
    // just above the line may stop it up to one gap earlier).
    auto pleine = [&](const Texte &t, const QString &entier) {
        Texte suite = t;
        suite.texte = entier.left(t.texte.size() + 1);
        const Boite b = boite(page, suite);
        double fin = std::numeric_limits<double>::infinity();
        for (const Texte &u : tous)
            if (u.y == t.y && u.x > t.x)
                fin = qMin(fin, u.x - JeuTexte);
        for (const Ligne &l : lignes(page))
            if (l.x1 == l.x2 && l.x1 > t.x && qMin(l.y1, l.y2) < b.y2 && b.y1 < qMax(l.y1, l.y2))
                fin = qMin(fin, l.x1 - JeuRegle);
        return b.x2 > fin - JeuTexte;
    };

    struct Attendu {
        QString texte;
        bool titre = false;
    };
    QStringList manques;
    for (int k = 1; k <= 10 && debut(k) < xFin; ++k) {
        if (!f.aUnBilan(k))
            continue;
        QList<Attendu> attendus;
        auto attendu = [&attendus](const QString &t, bool titre = false) {
            if (!t.isEmpty())
                attendus.append({t, titre});
        };
        const QString &coefficient = f.coefficients[size_t(k)];
        attendu(Nombres::estNumerique(coefficient) ? coefficient : QString());
        attendu(f.titres[size_t(k - 1)].trimmed(), true);
        attendu(Coupes::date(f.dates[size_t(k - 1)]));
        for (int p = 0; p < n; ++p)
            attendu(f.note(k, p));
        for (int r = 0; r < 3; ++r)
            attendu(f.bilan[size_t(15 + 3 * (k - 1) + r)]);
        attendu(f.nombreDeMoyenne[size_t(3 + k)]);

        QList<Texte> imprimes;
        for (const Texte &t : tous)
            if (t.x >= debut(k) && t.x < qMin(debut(k + 1), xFin) && t.y >= haut && t.y < bas)
                imprimes.append(t);
        std::stable_sort(imprimes.begin(), imprimes.end(), [](const Texte &a, const Texte &b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        bool manque = false;
        for (qsizetype i = 0; i < attendus.size() && !manque; ++i) {
            const Attendu &a = attendus[i];
            if (i >= imprimes.size()) {
                manques << QStringLiteral("devoir %1 : \"%2\" manque, rien a sa place").arg(k).arg(a.texte);
                manque = true;
                break;
            }
            const Texte &t = imprimes[i];
            const QString qui = QStringLiteral("devoir %1 : \"%2\" imprime \"%3\" (%4, %5) taille %6")
                                    .arg(k).arg(a.texte, t.texte).arg(t.x).arg(t.y).arg(t.police.taille);
            const bool prefixe = !t.texte.isEmpty() && a.texte.startsWith(t.texte);
            if (!prefixe)
                manques << qui + QStringLiteral(" : il manque");
            else if (t.police.taille < TailleLisible)
                manques << qui + QStringLiteral(" : sous 4,5 points");
            else if (t.texte == a.texte || a.titre)
                continue;
            else if (t.police.taille != TailleLisible)
                manques << qui + QStringLiteral(" : coupe au-dessus de 4,5 points");
            else if (!pleine(t, a.texte))
                manques << qui + QStringLiteral(" : coupe avant ce qui tient");
            else
                continue;
            manque = !prefixe; // the rest of the column would only shift
        }
        if (!manque && imprimes.size() > attendus.size())
            manques << QStringLiteral("devoir %1 : \"%2\" (%3, %4) en trop").arg(k).arg(imprimes[attendus.size()].texte)
                           .arg(imprimes[attendus.size()].x).arg(imprimes[attendus.size()].y);
    }
    return manques;
}
