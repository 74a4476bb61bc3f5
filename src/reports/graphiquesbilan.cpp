/*
 * Turns class counts into chart geometry in twips; painting is left to the widgets.
 * AfficheSecteurs splits a circle into wedges in class order and places their percentage labels.
 * AfficheHistogramme picks a count scale and sets six bars on the base line, each with its count
 * label. TitreGraphique writes the caption for the series an indiceClasses names.
 */
#include "reports/graphiquesbilan.h"
#include "common/nombres.h"
#include "reports/calculbilan.h"
#include "reports/classements.h"

#include <algorithm>
#include <cmath>

namespace Bilans {

// Indexed by class 0..5, like the legends, wedges and bars.
const std::array<quint32, 6> CouleursClasses = {0x00000080, 0x000000FF, 0x008080FF, 0x00309FFA, 0x00C0FFC0, 0x0048F455};

namespace {

const std::array<QString, 6> Legendes = {
    QStringLiteral(" Notes comprises entre 0 et 5 (5 exclu)"),
    QStringLiteral(" Notes comprises entre 5 et 8 (8 exclu)"),
    QStringLiteral(" Notes comprises entre 8 et 10 (10 exclu)"),
    QStringLiteral(" Notes comprises entre 10 et 12 (12 exclu)"),
    QStringLiteral(" Notes comprises entre 12 et 15 (15 exclu)"),
    QStringLiteral(" Notes comprises entre 15 et 20 (20 inclu)"),
};

constexpr float Pi = 3.1415927f;

// Twips per pupil, and the five level labels that go with that scale.
struct Echelle {
    int twips;
    std::array<const char *, 5> textes;
};
// Each level label names the pupils at 240, 1200, 2400, 3600 and 4800 twips above the base line.
// The third scale keeps the tallest bar of a 50-pupil class and its label inside the picture, and
// takes over from 41 pupils, whose label would lie under the caption.
constexpr Echelle Echelles[3] = {
    {240, {"1", "5", "10", "15", "20"}},
    {120, {"2", "10", "20", "30", "40"}},
    {60, {"4", "20", "40", "60", "80"}},
};

// Bar left edges, bar widths and count-label left edges, all indexed by class.
constexpr int GauchesBarres[6] = {720, 2490, 3540, 4260, 4945, 5985};
constexpr int LargeursBarres[6] = {1800, 1065, 735, 705, 1050, 1785};
constexpr int GauchesComptes[6] = {1380, 2940, 3780, 4500, 5460, 6780};

} // namespace

const QString &texteLegende(int classe) { return Legendes[size_t(classe)]; }
bool legendeEnBlanc(int classe) { return classe <= 1; }

QString TitreGraphique(int indiceClasses, const QString &nomClasse, const QString &anneeScolaire, int trimestre)
{
    // An index that names no series gives an empty middle text, so the caption is only the class
    // name and the school year.
    const int s = serieDeIndice(indiceClasses);
    QString milieu;
    if (s == 0) {
        milieu = QStringLiteral(" : année ");
    } else if (s >= 1 && s <= 3) {
        static const char *const Termes[3] = {" : Premier trimestre ", " : Deuxième trimestre ", " : Troisième trimestre "};
        milieu = QString::fromUtf8(Termes[s - 1]) + QStringLiteral("  année ");
    } else if (s >= 4) {
        const int k = s - 3;
        // Assignment 1's text starts with two spaces, the others with one.
        milieu = (k == 1 ? QStringLiteral("  Devoir 1 du ") : QStringLiteral(" Devoir %1 du ").arg(k))
                 + ordinal(trimestre) + QStringLiteral(" trimestre ");
    }
    return nomClasse + milieu + anneeScolaire;
}

DessinSecteurs AfficheSecteurs(const std::array<int, 6> &comptes)
{
    DessinSecteurs d;
    float n = 0;
    for (int c : comptes)
        n += float(c);
    // When every count is zero, vide stays true and no wedge or label is made.
    if (n == 0)
        return d;
    d.vide = false;
    std::array<float, 6> angles{};
    for (size_t i = 0; i < 6; ++i) {
        // Angle = count / total × 2π, computed through the percentage and degrees in float. For
        // example, 5 of 20 gives 25 %, 90°, then π/2.
        const float p = float(comptes[i]) * 100.0f / n;
        const float degres = p * 360.0f / 100.0f;
        angles[i] = Pi * degres / 180.0f;
    }
    float debut = 0;
    for (size_t i = 0; i < 6; ++i) {
        // Empty classes get no wedge; their zero angle leaves the next start unchanged.
        if (angles[i] != 0)
            d.secteurs.append({int(i), debut, angles[i], CouleursClasses[i]});
        debut += angles[i];
    }
    for (const auto &s : d.secteurs) {
        const double milieu = double(s.debut) + double(s.angle) / 2.0;
        // y grows downward, so a midpoint with a positive sine lies in the upper half. Its label
        // is placed at 0.9 r there and at 0.75 r in the lower half, and always 0.7 r across.
        const double k = std::sin(milieu) > 0 ? 0.9 : 0.75;
        const double p = double(float(comptes[size_t(s.classe)]) * 100.0f / n);
        d.textes.append({d.centreX + 0.7 * d.rayon * std::cos(milieu), d.centreY - k * d.rayon * std::sin(milieu),
                         Nombres::formate(p, "##.#0") + u'%'});
    }
    return d;
}

DessinHistogramme AfficheHistogramme(const std::array<QString, 6> &textes)
{
    DessinHistogramme d;
    std::array<int, 6> c{};
    for (size_t i = 0; i < 6; ++i)
        c[i] = textes[i].toInt();
    const int plusGrand = *std::max_element(c.begin(), c.end());
    // The tallest bar and the label 200 twips above it must stay below the caption's band.
    const Echelle *e = &Echelles[0];
    // Above 20 pupils the second scale is used. The third takes over when n × 120 + 200 exceeds
    // 5100: 40 gives 5000 and keeps the second, while 41 gives 5120.
    if (plusGrand > 20)
        e = &Echelles[1];
    if (plusGrand * Echelles[1].twips + 200 > BaseHistogramme - HauteurLegendeGraphique)
        e = &Echelles[2];
    d.twipsParEleve = e->twips;
    for (size_t j = 0; j < 5; ++j)
        d.echelle[j] = QString::fromLatin1(e->textes[j]);
    for (size_t i = 0; i < 6; ++i) {
        const int hauteur = c[i] * e->twips;
        d.barres[i] = QRect(GauchesBarres[i], BaseHistogramme - hauteur, LargeursBarres[i], hauteur);
        // For counts of 0 or 1, the label sits at a fixed top of 4935; otherwise it sits 200 twips
        // above the bar. For example, 5 pupils at 240 twips make a 1200-twip bar topped at 4200,
        // with the label at 4000.
        d.comptes[i] = {textes[i], GauchesComptes[i], c[i] <= 1 ? 4935 : BaseHistogramme - hauteur - 200};
    }
    return d;
}

} // namespace Bilans
