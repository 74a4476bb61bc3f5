#pragma once
#include "printing/listeaffichage.h"
#include "reports/graphiquesbilan.h"

#include <QString>

// The charts as display lists in twips inside their picture: the widgets draw them on screen and
// the chart frame's "Imprimer " prints them, at the same size, with their caption and legend.
namespace Bilans {

Impression::Page PageSecteurs(const DessinSecteurs &dessin);
// The grid lines of 5, 10, 15 and 20 pupils as dots when `grille`; the screen draws them itself,
// in a pen that stays visible across the bars.
Impression::Page PageHistogramme(const DessinHistogramme &dessin, bool grille);
inline constexpr int HautsGrilleHistogramme[4] = {4200, 3000, 1800, 600};

// The pie or the histogram over the class legend, on a landscape page.
Impression::Document ImprimeSecteurs(const DessinSecteurs &dessin, const QString &titre);
Impression::Document ImprimeHistogramme(const DessinHistogramme &dessin, const QString &titre);
// The ranking's title, column header and entries, on a portrait page.
Impression::Document ImprimeClassement(const QString &titre, const QString &texte);

} // namespace Bilans
