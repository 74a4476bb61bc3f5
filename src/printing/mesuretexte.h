#pragma once
#include "printing/listeaffichage.h"

#include <QList>
#include <QString>

// How wide the printer's default face sets a text, so that a layout keeps every text within its
// place: a text that would overprint another or leave its frame prints smaller, from its anchor.
namespace Impression {

// The least room, in page units, a text leaves before the next text on its right.
inline constexpr double JeuTexte = 30;
// ... and before a rule or the frame: the last letter's own side bearing keeps it off already.
inline constexpr double JeuRegle = 10;

// The width of `texte` in the face and size of `police` (Arial metrics), in twips.
double largeurTexteTwips(const Police &police, const QString &texte);

// Twips in one page unit, across and down: scaled pages on their printable area (`Page::zone`,
// turned for landscape).
double twipsParUniteX(const Page &page);
double twipsParUniteY(const Page &page);

// The x of the printable area's right edge, in page units.
double bordDroit(const Page &page);

// What a text covers, in page units; blanks at its end print nothing and cover nothing.
struct Boite {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool chevauche(const Boite &b) const { return x1 < b.x2 && b.x1 < x2 && y1 < b.y2 && b.y1 < y2; }
};
Boite boite(const Page &page, const Texte &texte);

// The size, at most the font's own, at which `texte` (less its blanks at the end) is no wider
// than `largeur` page units.
double tailleQuiTient(const Page &page, const Police &police, const QString &texte, double largeur);

// Where the texts of one printed line must end: before the nearest rule (the frame included) or
// text anchor on their right, and within the page.
class Bornes
{
public:
    explicit Bornes(double bord) : bord_(bord) {}
    void regle(double x) { regles_.append(x); }
    // An empty text takes no room.
    void texte(double x, const QString &t)
    {
        if (!t.isEmpty())
            textes_.append(x);
    }
    double fin(double x) const;

private:
    double bord_;
    QList<double> regles_, textes_;
};

} // namespace Impression
