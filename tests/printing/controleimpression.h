#pragma once
#include "printing/mesuretexte.h"

#include <QStringList>

// What no printed page may show, one line a fault: a text under the least legible size, out of
// the printable area, across a vertical rule (a frame's side included) that its line meets on its
// right, or over another text. Two lines set one em apart do not overprint: against another text
// a line counts one em high, not its ascent and descent.
inline QStringList defautsDeLaPage(const Impression::Page &page)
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
    const double gauche = page.gauche, droite = bordDroit(page);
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
        if (b.x1 < gauche || b.x2 > droite)
            defauts << qui + QStringLiteral(" hors de la zone imprimable, de %1 a %2").arg(b.x1).arg(b.x2);
        for (const Regle &r : regles)
            if (t.x < r.x && r.y1 < b.y2 && b.y1 < r.y2 && b.x2 > r.x)
                defauts << qui + QStringLiteral(" passe la regle %1 de %2").arg(r.x).arg(b.x2 - r.x);
        for (qsizetype j = i + 1; j < tous.size(); ++j)
            if (corps(t).chevauche(corps(tous[j])))
                defauts << qui + QStringLiteral(" sur \"%1\" (%2, %3)").arg(tous[j].texte).arg(tous[j].x).arg(tous[j].y);
    }
    return defauts;
}
