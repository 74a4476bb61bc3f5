/*
 * Loads the record card's marks from the class grid. For each of the 30 assignments, ChargeNotes
 * reads the pupil's cell and the class-average cell, and remplit stores each as a mark rescaled to
 * 20 plus its stored text with the maximum.
 */
#include "pupilcard/resultatseleve.h"
#include "common/nombres.h"

std::optional<double> ResultatsEleve::valeur(const QString &slot)
{
    return Nombres::valeur(slot);
}

namespace {

// One assignment of one row: both slots, or both left empty.
void remplit(std::array<QString, ResultatsEleve::NombreLibelles> &libelles, int n, const QString &cellule, float maximum)
{
    // A zero, negative or NaN maximum, or a cell that is not a number, leaves both slots empty.
    // For example, 7 with a maximum of 10 gives the value 7 × 20 / 10 = 14.
    if (!(maximum > 0.0f))
        return;
    const std::optional<double> note = Nombres::valeur(cellule);
    if (!note)
        return;
    libelles[size_t(n)] = Nombres::texteCourt(*note * 20.0 / double(maximum));
    libelles[size_t(ResultatsEleve::DebutTextes + n)] = cellule + QStringLiteral(" / ") + Nombres::texteCourt(maximum);
}

} // namespace

ResultatsEleve ChargeNotes(const MSGrille &grille, int ligne, const std::array<float, 41> &maxima)
{
    ResultatsEleve r;
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 10; ++k) {
            const int n = ResultatsEleve::slot(t, k);
            const int colonne = MSGrille::colonneNote(t, k);
            remplit(r.eleve, n, grille.texte(MSGrille::ligneEleve(ligne), colonne), maxima[size_t(n)]);
            remplit(r.classe, n, grille.texte(MSGrille::LigneMoyennesDevoirs, colonne), maxima[size_t(n)]);
        }
    return r;
}
