#pragma once
#include "printing/listeaffichage.h"
#include "reports/graphiquesbilan.h"

#include <QString>

// The chart frame's "Imprimer ": the view shown, on paper, at its size on screen (twips).
namespace Bilans {

// The pie or the histogram over the class legend, on a landscape page.
Impression::Document ImprimeSecteurs(const DessinSecteurs &dessin, const QString &titre);
Impression::Document ImprimeHistogramme(const DessinHistogramme &dessin, const QString &titre);
// The ranking's title, column header and entries, on a portrait page.
Impression::Document ImprimeClassement(const QString &titre, const QString &texte);

} // namespace Bilans
