/*
 * Builds the chart pictures as display lists and wraps them in printable documents. PageSecteurs
 * and PageHistogramme draw a pie or a histogram into a bare Page with a Traceur. imprimeGraphique
 * copies those elements onto a landscape page offset by Marge and adds the caption and the colour
 * legend. ImprimeClassement writes a ranking straight onto a portrait page. PageGraphique holds
 * the document, and its fin() is called last, after every drawing call on the page.
 */
#include "reports/imprimegraphique.h"
#include "reports/classements.h"

namespace Bilans {

namespace {

using namespace Impression;

constexpr double Marge = 720; // half an inch inside the printable area

struct PageGraphique {
    Document document;
    Page page;
    PageGraphique(Orientation orientation)
    {
        document.titre = QStringLiteral("Quabrelis - Bilans");
        page.orientation = orientation;
        page.unites = Unites::Twips;
        page.gauche = -Marge;
        page.haut = -Marge;
    }
    Document fin()
    {
        document.pages.append(page);
        return document;
    }
};

void titre(Traceur &t, const QString &texte)
{
    t.gras(true);
    t.taille(12);
    t.texteDans(2250, 0, texte);
    t.gras(false);
    // Leaves the tracer in plain size 8, the face that later text on the page starts from.
    t.taille(8);
}

// The six coloured labels under the chart.
void legende(Traceur &t)
{
    static constexpr int Hauts[6] = {5820, 6075, 6315, 6555, 6795, 7035};
    t.gras(true);
    for (int c = 0; c < 6; ++c) {
        t.rectanglePlein(0, Hauts[c], 4095, Hauts[c] + 195, CouleursClasses[size_t(c)]);
        // Each label's text is white or black according to legendeEnBlanc, to stand out on its
        // fill. The colour returns to 0 after the loop so later text is not drawn white.
        t.couleur = legendeEnBlanc(c) ? 0x00FFFFFF : 0;
        t.texte(0, Hauts[c], texteLegende(c));
    }
    t.couleur = 0;
    t.gras(false);
}

} // namespace

Page PageSecteurs(const DessinSecteurs &d)
{
    Page page;
    page.unites = Unites::Twips;
    page.resolutionPixels = 0; // a picture box's; on paper its elements join a printed page
    Traceur t(page);
    t.taille(8);
    for (const auto &s : d.secteurs)
        t.secteur(d.centreX, d.centreY, d.rayon, s.debut, double(s.debut) + double(s.angle), s.couleur);
    for (const auto &x : d.textes)
        t.texte(x.x, x.y, x.texte);
    return page;
}

Page PageHistogramme(const DessinHistogramme &d, bool grille)
{
    Page page;
    page.unites = Unites::Twips;
    page.resolutionPixels = 0; // a picture box's; on paper its elements join a printed page
    Traceur t(page);
    t.taille(8);
    // The bars first: the axes, ticks and labels stay over them.
    for (size_t i = 0; i < 6; ++i)
        if (d.barres[i].height() > 0)
            t.rectanglePlein(d.barres[i].left(), d.barres[i].top(), d.barres[i].left() + d.barres[i].width(),
                             BaseHistogramme, CouleursClasses[i]);
    // Thick axes first, then thin arrowheads at the top of the count axis and at the right end of
    // the mark axis.
    t.epaisseur = 2;
    t.ligne(720, 250, 720, 5655);
    t.ligne(615, 5400, 8130, 5400);
    t.epaisseur = 1;
    t.ligne(690, 200, 830, 460);
    t.ligne(740, 200, 600, 460);
    t.ligne(8160, 5400, 7920, 5520);
    t.ligne(8160, 5400, 7920, 5280);
    for (int v = 1; v <= 20; ++v) {
        // Tick for mark v. From 3 on the ticks are 350 apart, e.g. v = 3 at 1790 and v = 20 at
        // 7740, while marks 1 and 2 sit at 1070 and 1420.
        const int x = v == 1 ? 1070 : v == 2 ? 1420 : 740 + 350 * v;
        t.ligne(x, 5280, x, 5480);
    }
    // Dotted count ticks, one a pupil at 240 twips.
    for (int j = 0; j < 20; ++j) {
        // Tick j stands for j + 1 pupils: j = 0 lies at 5160, 240 above the axis at 5400. The
        // ticks for 5, 10, 15 and 20 pupils (j = 4, 9, 14, 19, at 4200, 3000, 1800 and 600, the
        // HautsGrilleHistogramme heights) become full-width dotted lines when grille is set, and
        // are not drawn at all otherwise.
        const int y = 5160 - 240 * j;
        const bool ligneDeGrille = j == 4 || j == 9 || j == 14 || j == 19;
        if (!ligneDeGrille)
            t.grillePoints(j == 0 ? 685 : 600, y, 800, y, 30);
        else if (grille)
            t.grillePoints(685, y, 9040, y, 30);
    }
    // Labels on white, as the picture's labels are.
    auto etiquette = [&t](int x, int y, int largeur, const QString &texte, bool aDroite) {
        t.rectanglePlein(x, y, x + largeur, y + 195, 0x00FFFFFF);
        // Right-aligned text ends about 100 units per character before the box's right edge.
        // Example: "12" in a 255-wide box at 360 starts at 360 + 255 − 200 = 415.
        t.texte(aDroite ? x + largeur - 100 * texte.size() : x, y, texte); // about 100 twips a digit
    };
    static constexpr struct {
        int x, y, largeur;
        const char *texte;
    } Fixes[] = {{460, 5415, 255, "0"},   {2440, 5480, 255, "5"},   {3500, 5480, 255, "8"},
                 {4150, 5480, 255, "10"}, {4840, 5480, 255, "12"},  {5880, 5480, 255, "15"},
                 {7680, 5505, 255, "20"}, {8040, 5430, 615, " Notes"}, {120, 0, 1455, " Nombre d'élèves"}};
    for (const auto &f : Fixes)
        etiquette(f.x, f.y, f.largeur, QString::fromUtf8(f.texte), f.x == 460);
    static constexpr int HautsEchelle[5] = {5040, 4080, 2880, 1680, 480};
    for (size_t j = 0; j < 5; ++j)
        etiquette(360, HautsEchelle[j], 255, d.echelle[j], true);
    t.gras(true);
    for (const auto &c : d.comptes)
        t.texte(c.gauche, c.haut, c.texte);
    return page;
}

namespace {
// A chart on paper: its picture half an inch in, the caption over it and the legend under it.
Document imprimeGraphique(const Page &image, const QString &texteTitre)
{
    PageGraphique g(Orientation::Paysage);
    // The picture's elements come first, so the caption and legend are drawn after them.
    g.page.elements = image.elements;
    Traceur t(g.page);
    titre(t, texteTitre);
    legende(t);
    return g.fin();
}
} // namespace

Document ImprimeSecteurs(const DessinSecteurs &d, const QString &texteTitre)
{
    return imprimeGraphique(PageSecteurs(d), texteTitre);
}

Document ImprimeHistogramme(const DessinHistogramme &d, const QString &texteTitre)
{
    return imprimeGraphique(PageHistogramme(d, true), texteTitre);
}

Document ImprimeClassement(const QString &texteTitre, const QString &texte)
{
    PageGraphique g(Orientation::Portrait);
    Traceur t(g.page);
    t.taille(8);
    t.gras(true);
    t.texteDans(2640, 0, texteTitre);
    t.gras(false);
    t.texte(0, 360, EnteteClassement);
    double y = 720;
    // Entries are separated by CRLF. Blank entries are skipped, and each kept one goes 280 units
    // lower, starting at 720.
    for (const QString &ligne : texte.split(QStringLiteral("\r\n")))
        if (!ligne.trimmed().isEmpty()) {
            t.texteDans(0, y, ligne);
            y += 280;
        }
    return g.fin();
}

} // namespace Bilans
