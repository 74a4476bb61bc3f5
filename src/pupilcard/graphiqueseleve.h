#pragma once
#include "printing/listeaffichage.h"
#include "pupilcard/resultatseleve.h"

#include <QString>
#include <array>

class FicheEleve;

// The record card's charts as display lists, in twips: the term chart and the year chart on the
// card's pictures, and the printed pupil sheet (frame, legend, marks table, heading and chart).
// One geometry serves both surfaces; only pen widths, the frame and the printed parts differ.
namespace GraphiquesEleve {

enum class Surface { Ecran, Papier };

// Periods: 0, 1, 2 the terms, 3 the year.
inline constexpr int Annee = 3;

// What the charts read of the card.
struct Donnees {
    QString classe, nom, prenom;
    QString anneeScolaire; // " 2026/2027"
    ResultatsEleve resultats;
    std::array<bool, 30> moyenneSaisie{}; // the class-average cell of each assignment is not empty
};
Donnees donnees(const FicheEleve &fiche);

// Chart pictures and the legend picture on screen, in their own size in twips.
inline constexpr double LargeurImage = 6735, HauteurImage = 5350;
inline constexpr double LargeurLegende = 3495, HauteurLegende = 600;

// The heading strip's caption on screen.
QString titre(const Donnees &d, int periode);
// The legend picture.
Impression::Page legende(const Donnees &d);
// The chart picture of the period on screen, or its whole printed page.
Impression::Page graphique(const Donnees &d, int periode, Surface surface);
// One print job of one page.
Impression::Document feuilleImprimee(const Donnees &d, int periode);

// Standard colours: the class, the pupil, the line at 10.
inline constexpr Impression::Couleur CouleurClasse = 0x00FF0000;
inline constexpr Impression::Couleur CouleurEleve = 0x00008000;
inline constexpr Impression::Couleur CouleurDix = 0x000000FF;

// A mark out of 20 at its height above the horizontal axis.
inline constexpr double y(double v) { return 4600.0 - 200.0 * v; }

} // namespace GraphiquesEleve
