/*
 * Estimates printed text widths from fixed per-character advance tables and uses them to fit texts
 * into their room. largeurTexteTwips sums the advances for a given font. twipsParUniteX and
 * twipsParUniteY convert twips to page units from the printable area, so boite and tailleQuiTient
 * work in page units. Bornes gathers the rules and text anchors of one printed line, so that fin
 * gives where a text starting at x must stop. Traceur::texteDans clips that limit to bordDroit,
 * then shrinks or shortens the text before appending it.
 */
#include "printing/mesuretexte.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Impression {
namespace {
// Advance widths of Arial and its metric twins, in 2048ths of the em: blank to tilde, then
// no-break space to y diaeresis, regular and bold. Italic keeps the regular widths.
constexpr int Em = 2048;
// 191 entries: 95 for the characters 32 to 126, then 96 for 160 to 255.
constexpr short Regulier[191] = {
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569, 569, 1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, 569, 569, 961, 1139,
    682, 1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139,
    1139, 1139, 682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196, 569,
    682, 1139, 1139, 1139, 1139, 532, 1139, 682, 1509, 758, 1139, 1196, 682, 1509, 1131, 819,
    1124, 682, 682, 682, 1180, 1100, 569, 682, 682, 748, 1139, 1708, 1708, 1708, 1251, 1366,
    1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569, 569, 569, 569, 1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139,
    1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569, 569, 569, 569, 1139,
    1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
constexpr short Gras[191] = {
    569, 682, 971, 1139, 1139, 1821, 1479, 487, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682, 682, 1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682, 569, 682, 1196, 1139,
    682, 1139, 1251, 1139, 1251, 1139, 682, 1251, 1251, 569, 569, 1139, 569, 1821, 1251, 1251,
    1251, 1251, 797, 1139, 682, 1251, 1139, 1593, 1139, 1139, 1024, 797, 573, 797, 1196, 569,
    682, 1139, 1139, 1139, 1139, 573, 1139, 682, 1509, 758, 1139, 1196, 682, 1509, 1131, 819,
    1124, 682, 682, 682, 1180, 1139, 569, 682, 682, 748, 1139, 1708, 1708, 1708, 1251, 1479,
    1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 569, 569, 569, 569, 1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251, 1139,
    1139, 1139, 1139, 1139, 1139, 1821, 1139, 1139, 1139, 1139, 1139, 569, 569, 569, 569, 1251,
    1251, 1251, 1251, 1251, 1251, 1251, 1124, 1251, 1251, 1251, 1251, 1251, 1139, 1251, 1139,
};

int avance(char16_t c, bool gras)
{
    // Italic uses the regular table; only the bold flag picks the table.
    const short *t = gras ? Gras : Regulier;
    if (c >= 32 && c <= 126)
        return t[c - 32];
    // Latin-1 starts after the 95 ASCII entries: character 160 reads index 95 and 255 reads index
    // 190.
    if (c >= 160 && c <= 255)
        return t[c - 160 + 95];
    switch (c) {
    case 0x0152: return 2048;              // OE
    case 0x0153: return 1933;              // oe
    case 0x2018: case 0x2019: return gras ? 569 : 455;
    case 0x201C: case 0x201D: return gras ? 1024 : 682;
    case 0x20AC: case 0x2013: return 1139;
    case 0x2014: case 0x2026: return 2048;
    default: return Em; // unknown: as wide as the widest, so that a text never runs out of its place
    }
}
} // namespace

double largeurTexteTwips(const Police &police, const QString &texte)
{
    long unites = 0;
    for (QChar c : texte)
        unites += avance(c.unicode(), police.gras);
    // Units are 2048ths of the em, times the size in points, times 20 twips a point. Advances
    // summing to 2048 units at 10 points give 200 twips.
    return double(unites) / Em * police.taille * 20.0;
}

namespace {
constexpr double TwipsParMm = 1440.0 / 25.4;

double etendue(const Page &page, bool enX)
{
    // On twips pages one unit is one twip, so no factor applies.
    if (page.unites == Unites::Twips)
        return 1;
    const bool paysage = page.orientation == Orientation::Paysage;
    // The zone is stored upright, so x uses its width on a portrait page and its height on a
    // landscape one (enX != paysage).
    const double mm = enX != paysage ? page.zone.largeurMm : page.zone.hauteurMm;
    const double unites = enX ? page.largeur : page.hauteur;
    // Twips of the area over the units spread on it: 190 mm ≈ 10772 twips over 11000 units gives
    // about 0.979 twips per x unit. A zero or negative span falls back to 1.
    return unites > 0 ? mm * TwipsParMm / unites : 1;
}
} // namespace

double twipsParUniteX(const Page &page)
{
    return etendue(page, true);
}

double twipsParUniteY(const Page &page)
{
    return etendue(page, false);
}

double bordDroit(const Page &page)
{
    // A scaled page spans exactly largeur units from gauche. A twips page converts the turned zone
    // width into twips instead.
    if (page.unites == Unites::Echelle)
        return page.gauche + page.largeur;
    const bool paysage = page.orientation == Orientation::Paysage;
    return page.gauche + (paysage ? page.zone.hauteurMm : page.zone.largeurMm) * TwipsParMm;
}

namespace {
// The figures of the sheet keep one or two blanks after them to line up on screen.
double largeurEncree(const Police &police, const QString &texte)
{
    qsizetype n = texte.size();
    // Only trailing blanks are dropped; leading blanks still count because they shift the ink.
    while (n > 0 && texte[n - 1] == QLatin1Char(' '))
        --n;
    return largeurTexteTwips(police, texte.left(n));
}
} // namespace

Boite boite(const Page &page, const Texte &t)
{
    // The width and the line height, both in twips, are divided by twips per unit to give the box
    // in page units. The height is the full line height, not the ink's.
    return {t.x, t.y, t.x + largeurEncree(t.police, t.texte) / twipsParUniteX(page),
            t.y + hauteurLigneTwips(t.police) / twipsParUniteY(page)};
}

double tailleQuiTient(const Page &page, const Police &police, const QString &texte, double largeur)
{
    // A text that already fits keeps its size, so the result is never above the font's own.
    const double l = largeurEncree(police, texte) / twipsParUniteX(page);
    if (l <= largeur)
        return police.taille;
    // Width grows with the size: scale down, then to the tenth of a point below.
    const double taille = std::floor(police.taille * std::max(largeur, 0.0) / l * 10.0) / 10.0;
    // Width is proportional to size, so flooring the scaled size to a tenth keeps the text within
    // the room. At 10 points, a width of 120 units in 100 units of room gives floor(10 × 100 / 120
    // × 10) / 10 = 8.3. A negative room counts as 0, and the result never drops below 0.1.
    return std::max(taille, 0.1);
}

double Bornes::fin(double x) const
{
    // Starts at the page bound and keeps the nearest limit right of x. Only positions strictly
    // right of x count, so a text's own anchor at x does not limit it. A rule at 500 gives 490; a
    // text anchor at 500 gives 470.
    double f = bord_;
    for (double r : regles_)
        if (r > x)
            f = std::min(f, r - JeuRegle);
    for (double t : textes_)
        if (t > x)
            f = std::min(f, t - JeuTexte);
    return f;
}

void Traceur::texteDans(double x, double y, const QString &t, double xFin, Repli repli)
{
    // Past the printable area the printer would cut it at the paper's edge.
    xFin = std::min(xFin, bordDroit(page_));
    // No room at all before a rule or the next text: it could not print without crossing it.
    if (t.isEmpty() || xFin <= x)
        return;
    Police p = police;
    // The floor never exceeds the current size, so a font already smaller than tailleMinimale is
    // never enlarged. A tailleMinimale of 0 lets any fitting size through.
    const double plancher = std::min(tailleMinimale, police.taille);
    QString texte = t;
    const double tient = tailleQuiTient(page_, police, t, xFin - x);
    if (tient >= plancher) {
        p.taille = tient;
    } else if (repli == Repli::Coupe) {
        p.taille = plancher;
        // Drops characters from the end one at a time, remeasuring each time, until the rest fits
        // at the floor size or nothing is left.
        while (!texte.isEmpty() && tailleQuiTient(page_, p, texte, xFin - x) < plancher)
            texte.chop(1);
        // A cut that leaves only blanks would show no ink, so nothing is added.
        if (texte.trimmed().isEmpty())
            return;
    } else {
        return;
    }
    // The element keeps the current colour and a copy of the font with only its size changed.
    page_.elements.append(Texte{x, y, texte, p, couleur});
}

void Traceur::texteDans(double x, double y, const QString &t, Repli repli)
{
    // Infinity leaves the printable area's right edge as the only limit once the first overload
    // takes the minimum.
    texteDans(x, y, t, std::numeric_limits<double>::infinity(), repli);
}
} // namespace Impression
