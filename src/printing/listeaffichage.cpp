/*
 * Records drawing calls as plain page elements, then turns a page back into text or query results.
 * Traceur appends one element per call to the page it wraps. Each element is stamped with the
 * Traceur's current font, colour and pen width, so a caller sets that state before drawing. vidage
 * walks the element list in order and writes one line per element, repeating the font line only
 * when it changes between texts. The anonymous helpers format numbers, colours and optional
 * attributes so that default values are left out. The query functions filter the same list by
 * alternative.
 */
#include "printing/listeaffichage.h"

#include <cmath>

namespace Impression {
namespace {
// Steps that fit from a to b, both ends included; a hair of slack for sums of steps.
int nombrePas(double a, double b, double p)
{
    // An inverted range holds no step: nombrePas(10, 5, 1) gives 0, so a grid whose end lies
    // before its start counts no columns and no dots.
    if (b < a)
        return 0;
    // A zero or negative step cannot be divided by, so the range counts as a single position, its
    // start.
    if (p <= 0)
        return 1;
    // Floor of span over step, plus one for the start: a = 0, b = 90, p = 30 gives 3 + 1 = 4
    // positions (0, 30, 60, 90). The 1e-9 keeps a quotient such as 2.9999999999, left by a sum of
    // steps, from losing its last position.
    return int(std::floor((b - a) / p + 1e-9)) + 1;
}

QString nombre(double v)
{
    // Whole values below 1e15 in magnitude go through qint64 and print without a decimal point, so
    // 300.0 reads 300. The bound keeps the conversion within qint64's range. Other values keep ten
    // significant digits.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 10);
}

QString couleurTexte(Couleur c)
{
    // Eight upper-case hex digits after &H, zero-padded: the value 255 reads &H000000FF.
    return QStringLiteral("&H") + QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

QString policeTexte(const Police &p)
{
    // Only the flags that are set appear, and the family only when given, so a default font reads
    // as just its size, "police 10".
    QString s = QStringLiteral("police ") + nombre(p.taille);
    if (p.gras)
        s += QStringLiteral(" gras");
    if (p.italique)
        s += QStringLiteral(" italique");
    if (p.souligne)
        s += QStringLiteral(" souligne");
    if (!p.famille.isEmpty())
        s += QStringLiteral(" \"") + p.famille + QLatin1Char('"');
    return s;
}

QString formes(std::optional<Couleur> contour, std::optional<Couleur> fond, int epaisseur)
{
    QString s;
    // An absent contour or fill adds nothing, and the width appears only when it is not 1. A
    // default rectangle's line therefore ends right after its corners.
    if (contour)
        s += QStringLiteral(" contour ") + couleurTexte(*contour);
    if (fond)
        s += QStringLiteral(" fond ") + couleurTexte(*fond);
    if (epaisseur != 1)
        s += QStringLiteral(" epaisseur ") + QString::number(epaisseur);
    return s;
}

QString trait(Couleur c, int epaisseur)
{
    QString s;
    // Black (0) is the default and is left out, as is width 1.
    if (c != 0)
        s += QStringLiteral(" couleur ") + couleurTexte(c);
    if (epaisseur != 1)
        s += QStringLiteral(" epaisseur ") + QString::number(epaisseur);
    return s;
}

QString xy(double x, double y)
{
    return QLatin1Char('(') + nombre(x) + QStringLiteral(", ") + nombre(y) + QLatin1Char(')');
}
} // namespace

int GrillePoints::colonnes() const
{
    return nombrePas(x0, x1, pas);
}

int GrillePoints::lignes() const
{
    return nombrePas(y0, y1, pas);
}

void Traceur::texte(double x, double y, const QString &t)
{
    // An empty text adds no element, as in texteDans. The element holds its own copy of the
    // current font and colour, so later changes to police do not alter it.
    if (t.isEmpty())
        return;
    page_.elements.append(Texte{x, y, t, police, couleur});
}

void Traceur::ligne(double x1, double y1, double x2, double y2)
{
    // Uses the current colour. Both overloads always take the current pen width.
    ligne(x1, y1, x2, y2, couleur);
}

void Traceur::ligne(double x1, double y1, double x2, double y2, Couleur c)
{
    page_.elements.append(Ligne{x1, y1, x2, y2, c, epaisseur});
}

void Traceur::point(double x, double y)
{
    point(x, y, couleur);
}

void Traceur::point(double x, double y, Couleur c)
{
    page_.elements.append(Point{x, y, c, epaisseur});
}

void Traceur::grillePoints(double x0, double y0, double x1, double y1, double pas)
{
    // The grid stores only the colour: its dots are one pixel, so the current pen width is not
    // kept.
    page_.elements.append(GrillePoints{x0, y0, x1, y1, pas, couleur});
}

void Traceur::cadre(double x1, double y1, double x2, double y2)
{
    // Outline in the current colour with no fill; rectanglePlein is the reverse case.
    page_.elements.append(Rectangle{x1, y1, x2, y2, couleur, std::nullopt, epaisseur});
}

void Traceur::cadreEnLignes(double x1, double y1, double x2, double y2)
{
    // Four separate Ligne elements (top, left, right, bottom) in the current colour and width.
    // Unlike a cadre, they are returned by lignes().
    ligne(x1, y1, x2, y1);
    ligne(x1, y1, x1, y2);
    ligne(x2, y1, x2, y2);
    ligne(x1, y2, x2, y2);
}

void Traceur::rectanglePlein(double x1, double y1, double x2, double y2, Couleur fond)
{
    page_.elements.append(Rectangle{x1, y1, x2, y2, std::nullopt, fond, epaisseur});
}

void Traceur::cercle(double cx, double cy, double rayon, Couleur c)
{
    // The given colour is the outline; there is no fill and the aspect is 1.
    page_.elements.append(Cercle{cx, cy, rayon, c, std::nullopt, epaisseur, 1});
}

void Traceur::secteur(double cx, double cy, double rayon, double debut, double fin, Couleur fond)
{
    // The outline takes the current colour and the fill takes the given one.
    page_.elements.append(Secteur{cx, cy, rayon, debut, fin, couleur, fond, epaisseur, 1});
}

// At 10 points: 10 × 20 twips × 2288 / 2048 ≈ 223.4 twips.
double hauteurLigneTwips(const Police &police)
{
    // Ascent and descent of Arial and its metric twins: 1854 + 434 of 2048 units to the em.
    return police.taille * 20.0 * (1854.0 + 434.0) / 2048.0;
}

QString vidage(const Page &page)
{
    // The header names the orientation, then either "twips" or the scale as largeur x hauteur, so
    // a default page reads "page portrait 11000x16200". The attributes that follow are appended
    // only when they differ from their defaults.
    QString s = QStringLiteral("page %1 %2")
                    .arg(page.orientation == Orientation::Portrait ? QStringLiteral("portrait") : QStringLiteral("paysage"),
                         page.unites == Unites::Twips ? QStringLiteral("twips")
                                                      : nombre(page.largeur) + QLatin1Char('x') + nombre(page.hauteur));
    if (page.gauche != 0 || page.haut != 0)
        s += QStringLiteral(" origine ") + xy(page.gauche, page.haut);
    // Compared with a default-constructed zone, so only a printable area other than 190 x 277 mm
    // is listed.
    if (!(page.zone == ZoneImprimable{}))
        s += QStringLiteral(" zone ") + nombre(page.zone.largeurMm) + QLatin1Char('x') + nombre(page.zone.hauteurMm)
             + QStringLiteral(" mm");
    // A resolution of 0 or below reads as screen pixels.
    if (page.resolutionPixels != ResolutionReference)
        s += page.resolutionPixels > 0 ? QStringLiteral(" pixels a %1 dpi").arg(page.resolutionPixels)
                                       : QStringLiteral(" pixels de l'ecran");
    s += QLatin1Char('\n');
    // Starts empty so the first text always writes its font line; each later text writes one only
    // when its font differs from the previous text's.
    std::optional<Police> courante;
    for (const Element &e : page.elements) {
        if (const auto *t = std::get_if<Texte>(&e)) {
            if (!courante || !(*courante == t->police)) {
                s += policeTexte(t->police) + QLatin1Char('\n');
                courante = t->police;
            }
            s += QStringLiteral("texte ") + xy(t->x, t->y) + QStringLiteral(" \"") + t->texte + QLatin1Char('"')
                 + trait(t->couleur, 1) + QLatin1Char('\n');
        } else if (const auto *l = std::get_if<Ligne>(&e)) {
            s += QStringLiteral("ligne ") + xy(l->x1, l->y1) + QStringLiteral(" - ") + xy(l->x2, l->y2)
                 + trait(l->couleur, l->epaisseur) + QLatin1Char('\n');
        } else if (const auto *p = std::get_if<Point>(&e)) {
            s += QStringLiteral("point ") + xy(p->x, p->y) + trait(p->couleur, p->epaisseur) + QLatin1Char('\n');
        } else if (const auto *g = std::get_if<GrillePoints>(&e)) {
            // A grid prints its counts rather than each dot: (0, 0) - (90, 60) with step 30 reads
            // ": 4 x 3".
            s += QStringLiteral("points ") + xy(g->x0, g->y0) + QStringLiteral(" - ") + xy(g->x1, g->y1)
                 + QStringLiteral(" pas ") + nombre(g->pas) + QStringLiteral(" : %1 x %2").arg(g->colonnes()).arg(g->lignes())
                 + trait(g->couleur, 1) + QLatin1Char('\n');
        } else if (const auto *r = std::get_if<Rectangle>(&e)) {
            s += QStringLiteral("rectangle ") + xy(r->x1, r->y1) + QStringLiteral(" - ") + xy(r->x2, r->y2)
                 + formes(r->contour, r->remplissage, r->epaisseur) + QLatin1Char('\n');
        } else if (const auto *c = std::get_if<Cercle>(&e)) {
            s += QStringLiteral("cercle ") + xy(c->cx, c->cy) + QStringLiteral(" rayon ") + nombre(c->rayon)
                 + formes(c->contour, c->remplissage, c->epaisseur)
                 + (c->aspect != 1 ? QStringLiteral(" aspect ") + nombre(c->aspect) : QString()) + QLatin1Char('\n');
        } else if (const auto *sc = std::get_if<Secteur>(&e)) {
            // Angles are in radians and get four fixed decimals.
            s += QStringLiteral("secteur ") + xy(sc->cx, sc->cy) + QStringLiteral(" rayon ") + nombre(sc->rayon)
                 + QStringLiteral(" de %1 a %2").arg(sc->debut, 0, 'f', 4).arg(sc->fin, 0, 'f', 4)
                 + formes(sc->contour, sc->remplissage, sc->epaisseur)
                 + (sc->aspect != 1 ? QStringLiteral(" aspect ") + nombre(sc->aspect) : QString()) + QLatin1Char('\n');
        }
    }
    return s;
}

QList<Texte> textes(const Page &page)
{
    QList<Texte> r;
    for (const Element &e : page.elements)
        if (const auto *t = std::get_if<Texte>(&e))
            r.append(*t);
    return r;
}

QList<Ligne> lignes(const Page &page)
{
    QList<Ligne> r;
    for (const Element &e : page.elements)
        if (const auto *l = std::get_if<Ligne>(&e))
            r.append(*l);
    return r;
}

// Coordinates are compared for exact equality, so only a text placed at exactly those values is
// found. The pointer points into page's element list, so it goes stale if that list is modified.
const Texte *texteA(const Page &page, double x, double y)
{
    for (const Element &e : page.elements)
        if (const auto *t = std::get_if<Texte>(&e); t && t->x == x && t->y == y)
            return t;
    return nullptr;
}

int nombrePoints(const Page &page)
{
    int n = 0;
    for (const Element &e : page.elements) {
        // Each grid counts columns times rows, which is 0 when either range is inverted.
        if (const auto *g = std::get_if<GrillePoints>(&e))
            n += g->nombrePoints();
        else if (std::holds_alternative<Point>(e))
            ++n;
    }
    return n;
}
} // namespace Impression
