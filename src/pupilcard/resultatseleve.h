#pragma once
#include "classe/msgrille.h"

#include <QString>
#include <array>
#include <optional>

// The pupil's marks of the year beside the class averages, as the record card holds them.
// Slot n = 10 (t - 1) + (k - 1): value slots 0..29 hold the mark on the scale of 20, text slots
// 30..59 the mark as stored, " / " and the maximum. An empty text is no value.
struct ResultatsEleve {
    static constexpr int NombreLibelles = 60;
    static constexpr int DebutTextes = 30;
    static constexpr int slot(int t, int k) { return 10 * (t - 1) + (k - 1); }

    std::array<QString, NombreLibelles> eleve;  // lblNoteEleve
    std::array<QString, NombreLibelles> classe; // lblNoteClasse

    // A value slot read back as the charts read it: nothing when it is empty or not a number.
    static std::optional<double> valeur(const QString &slot);
    std::optional<double> valeurEleve(int n) const { return valeur(eleve[size_t(n)]); }
    std::optional<double> valeurClasse(int n) const { return valeur(classe[size_t(n)]); }
};

// Reads row `ligne` + 1 and the class averages of row 54, with the maxima of the 30 assignments.
ResultatsEleve ChargeNotes(const MSGrille &grille, int ligne, const std::array<float, 41> &maxima);
