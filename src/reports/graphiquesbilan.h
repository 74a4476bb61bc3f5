#pragma once
#include <QRect>
#include <QString>
#include <QVector>
#include <array>

// The charts of the report window as geometry in twips inside their 8655 × 5775 picture; the
// widgets only paint what these give.
namespace Bilans {

inline constexpr int LargeurGraphique = 8655;
inline constexpr int HauteurGraphique = 5775;

// Class colours (&H00BBGGRR) of the wedges, the bars and the legend, and the legend's texts.
extern const std::array<quint32, 6> CouleursClasses;
const QString &texteLegende(int classe);
bool legendeEnBlanc(int classe);

// The caption of both charts: class name, the series' middle text, school year.
QString TitreGraphique(int indiceClasses, const QString &nomClasse, const QString &anneeScolaire, int trimestre);

struct DessinSecteurs {
    struct Secteur {
        int classe = 0;
        float debut = 0;  // radians, counterclockwise from 3 o'clock
        float angle = 0;
        quint32 couleur = 0;
    };
    struct Texte {
        double x = 0, y = 0; // top-left corner, twips
        QString texte;
    };
    bool vide = true; // no numeric mark: the picture is cleared and only captioned
    double centreX = LargeurGraphique / 2.0, centreY = HauteurGraphique / 2.0;
    double rayon = LargeurGraphique / 4.0;
    QVector<Secteur> secteurs;
    QVector<Texte> textes;
};
DessinSecteurs AfficheSecteurs(const std::array<int, 6> &comptes);

struct DessinHistogramme {
    int twipsParEleve = 240;
    std::array<QString, 5> echelle; // the count-scale labels, bottom to top
    std::array<QRect, 6> barres;     // the bottom edge on y = 5400
    struct Etiquette {
        QString texte;
        int gauche = 0, haut = 0;
    };
    std::array<Etiquette, 6> comptes;
};
inline constexpr int BaseHistogramme = 5400;
// The band at the top of a chart picture that its caption (bold, 12 points) takes.
inline constexpr int HauteurLegendeGraphique = 300;
// The counts as the statistics table writes them.
DessinHistogramme AfficheHistogramme(const std::array<QString, 6> &comptes);

} // namespace Bilans
