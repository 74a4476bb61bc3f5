#pragma once
#include "printing/listeaffichage.h"

#include <QString>

// How wide the printer's default face sets a text, so that a layout keeps every text within its
// place: a text that would overprint another or leave its frame prints smaller, from its anchor.
namespace Impression {

// The least room, in page units, a text leaves before the next text or rule on its right.
inline constexpr double JeuTexte = 30;

// The width of `texte` in the face and size of `police` (Arial metrics), in twips.
double largeurTexteTwips(const Police &police, const QString &texte);

// Twips in one page unit, across and down. Scaled pages are taken on the narrowest printable area
// they are drawn on (A4 less 10 mm all round, turned for landscape), where a text takes the most room.
double twipsParUniteX(const Page &page);
double twipsParUniteY(const Page &page);

// What a text covers, in page units.
struct Boite {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool chevauche(const Boite &b) const { return x1 < b.x2 && b.x1 < x2 && y1 < b.y2 && b.y1 < y2; }
};
Boite boite(const Page &page, const Texte &texte);

// The size, at most the font's own, at which `texte` is no wider than `largeur` page units.
double tailleQuiTient(const Page &page, const Police &police, const QString &texte, double largeur);

} // namespace Impression
