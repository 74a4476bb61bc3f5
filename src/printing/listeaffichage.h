#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

// What a print puts on paper, as plain data: a layout function builds it from a snapshot of the
// texts, the renderer (printing/ui) draws it on a printer, a PDF, an image or a picture box, and
// tests read it. Positions are in the page's own units; font sizes are in points; line widths
// and dots are in printer pixels (DrawWidth), taken at the page's `resolutionPixels`.
namespace Impression {

// &H00BBGGRR, as the colours are stored; 0 is black.
using Couleur = quint32;

struct Police {
    double taille = 10; // points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    QString famille; // "" = the printer's default face
    bool operator==(const Police &) const = default;
};

// A text whose top-left corner stands at (x, y).
struct Texte {
    double x = 0, y = 0;
    QString texte;
    Police police;
    Couleur couleur = 0;
};

struct Ligne {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Couleur couleur = 0;
    int epaisseur = 1;
};

// A dot `epaisseur` pixels wide.
struct Point {
    double x = 0, y = 0;
    Couleur couleur = 0;
    int epaisseur = 1;
};

// One-pixel dots at x0, x0 + pas, ... up to x1 and y0, y0 + pas, ... up to y1 (both ends
// included when they fall on the step): the dotted shading of alternate rows.
struct GrillePoints {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, pas = 30;
    Couleur couleur = 0;
    int colonnes() const;
    int lignes() const;
    int nombrePoints() const { return colonnes() * lignes(); }
};

// Outline and/or fill; corners in any order.
struct Rectangle {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<Couleur> contour = Couleur(0);
    std::optional<Couleur> remplissage;
    int epaisseur = 1;
};

// The radius is in x units and the circle stays round on the device whatever the page's
// x and y factors; `aspect` is height over width (1 for a circle).
struct Cercle {
    double cx = 0, cy = 0, rayon = 0;
    std::optional<Couleur> contour = Couleur(0);
    std::optional<Couleur> remplissage;
    int epaisseur = 1;
    double aspect = 1;
};

// A pie slice bounded by its arc and both radii. Angles in radians, counterclockwise from
// three o'clock, from `debut` to `fin`.
struct Secteur {
    double cx = 0, cy = 0, rayon = 0;
    double debut = 0, fin = 0;
    std::optional<Couleur> contour = Couleur(0);
    std::optional<Couleur> remplissage;
    int epaisseur = 1;
    double aspect = 1;
};

using Element = std::variant<Texte, Ligne, Point, GrillePoints, Rectangle, Cercle, Secteur>;

enum class Orientation { Portrait, Paysage };

// The printer the layouts' pixel sizes were drawn for: 1/300 inch a pixel.
inline constexpr double ResolutionReference = 300;

// The printable area of the paper a page goes to, in millimetres, the sheet upright; a landscape
// page turns it. Without a word from the printer: A4 less 10 mm all round, the narrowest in use.
struct ZoneImprimable {
    double largeurMm = 190, hauteurMm = 277;
    bool operator==(const ZoneImprimable &) const = default;
};

enum class Unites {
    Echelle, // largeur x hauteur units spread over the printable area (separate x and y factors)
    Twips,   // 1/1440 inch (on screen 15 per pixel)
};

struct Page {
    Orientation orientation = Orientation::Portrait;
    Unites unites = Unites::Echelle;
    // The page units at the top-left corner of the printable area (scale left and top):
    // -500 puts the point (0, 0) 500 units right of and below that corner.
    double gauche = 0, haut = 0;
    // Used with Unites::Echelle only.
    double largeur = 11000, hauteur = 16200;
    // The printable area the page is laid out for: Echelle units spread over it, and the layouts
    // measure their texts against it.
    ZoneImprimable zone;
    // The printer resolution (dots an inch) that pen widths and dots are given for: the renderer
    // scales them to the device, so that paper looks the same from a 150-dpi preview to a 1200-dpi
    // printer. 0 on pictures for the screen, whose sizes are the screen's own pixels.
    double resolutionPixels = ResolutionReference;
    QList<Element> elements;
};

// One print job; every page goes to the printer in order.
struct Document {
    QString titre;
    QList<Page> pages;
};

// The least size, in points, a print sets a text at: smaller, it reads as a speck.
inline constexpr double TailleLisible = 4.5;

// Draws into one page with the printer's current state, so that a layout reads as a printer is
// driven: set the font or the pen width, then print at positions. An empty text prints nothing.
class Traceur
{
public:
    explicit Traceur(Page &page) : page_(page) {}

    Police police;
    Couleur couleur = 0;
    int epaisseur = 1;

    void taille(double points) { police.taille = points; }
    void gras(bool oui) { police.gras = oui; }
    void italique(bool oui) { police.italique = oui; }

    // What texteDans does with a text that holds in its room only below `tailleMinimale`.
    enum class Repli {
        Omis,  // leaves it out
        Coupe, // prints at that size as many of its first characters as hold
    };
    // The least size texteDans prints at (never above the font's own): 0 for any.
    double tailleMinimale = TailleLisible;

    void texte(double x, double y, const QString &texte);
    // The same, made smaller when it would run past x = xFin (page units) or the printable area's
    // right edge, and left out when it has no room at all: see mesuretexte.h.
    void texteDans(double x, double y, const QString &texte, double xFin, Repli repli = Repli::Coupe);
    // ... with room up to the printable area's right edge.
    void texteDans(double x, double y, const QString &texte, Repli repli = Repli::Coupe);
    void ligne(double x1, double y1, double x2, double y2);
    void ligne(double x1, double y1, double x2, double y2, Couleur c);
    void point(double x, double y);
    void point(double x, double y, Couleur c);
    void grillePoints(double x0, double y0, double x1, double y1, double pas);
    void cadre(double x1, double y1, double x2, double y2);                 // outline only
    void cadreEnLignes(double x1, double y1, double x2, double y2);         // the same as four lines
    void rectanglePlein(double x1, double y1, double x2, double y2, Couleur fond); // fill only
    void cercle(double cx, double cy, double rayon, Couleur c);
    void secteur(double cx, double cy, double rayon, double debut, double fin, Couleur fond);
    void ajoute(const Element &e) { page_.elements.append(e); }

    Page &page() { return page_; }

private:
    Page &page_;
};

// The height of one line of text in the printer's default face (Arial metrics), in twips: how far
// "print a text followed by a line break" moves the current position down.
double hauteurLigneTwips(const Police &police);

// A readable listing of a page, one element a line, for reviewed dumps and test messages.
// Runs of dots are summarised by their grid.
QString vidage(const Page &page);

// Queries for tests and callers.
QList<Texte> textes(const Page &page);
QList<Ligne> lignes(const Page &page);
const Texte *texteA(const Page &page, double x, double y); // the first text anchored there, or null
int nombrePoints(const Page &page);                        // dots of grids plus single points

} // namespace Impression
