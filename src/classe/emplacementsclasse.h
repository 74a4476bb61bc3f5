#pragma once
#include <array>

// Where each piece of the class lives in the table of the class file (field, line).
// t is a term 1..3, k an assignment 1..10, p a pupil line 1..50.
namespace EmplacementsClasse {

struct Emplacement {
    int champ;
    int ligne;
};

inline constexpr const char *Marqueur = "NouveauTypeEnregistrement";

inline constexpr Emplacement marqueur() { return {0, 0}; }
inline constexpr Emplacement nomClasse() { return {0, 1}; }
inline constexpr Emplacement anneeScolaire() { return {0, 2}; }
inline constexpr Emplacement modeNotation(int t) { return {0, 2 + t}; }
inline constexpr Emplacement couleurQuadrillage(int t) { return {0, 5 + t}; }
inline constexpr Emplacement couleurEntete(int t) { return {0, 8 + t}; }
inline constexpr Emplacement dureeApparence(int t) { return {0, 11 + t}; } // OptionsApparence (3, t)
inline constexpr Emplacement moyenneDevoir(int t, int k) { return {0, 15 + 10 * (t - 1) + (k - 1)}; }
inline constexpr Emplacement coefficient(int t, int k) { return {t, k}; }
inline constexpr Emplacement noteMaximale(int t, int k) { return {3 + t, k}; }
inline constexpr Emplacement titreDevoir(int t, int k) { return {6 + t, k}; }
inline constexpr Emplacement dateDevoir(int t, int k) { return {9 + t, 14 + k}; }
inline constexpr Emplacement appreciationClasse(int t, int j) { return {61, 4 * (t - 1) + j}; } // j 1..4

// The slot field of each column of a pupil's grid row; grid row p and table line p are the same pupil.
inline constexpr std::array<int, 61> ChampDeColonne = [] {
    std::array<int, 61> c{};
    c[0] = 13;
    c[1] = 14;
    for (int t = 1; t <= 3; ++t) {
        c[1 + t] = 14 + t;                        // term average
        for (int k = 1; k <= 10; ++k)
            c[4 + 12 * (t - 1) + k] = 20 + 10 * t + k; // marks: 31.., 41.., 51..
        c[15 + 12 * (t - 1)] = 27 + t;            // bonus or malus
        c[16 + 12 * (t - 1)] = 24 + t;            // appreciation
    }
    for (int i = 0; i <= 6; ++i)
        c[41 + i] = 18 + i;
    for (int i = 0; i <= 12; ++i)
        c[48 + i] = 62 + i;
    return c;
}();

inline constexpr Emplacement celluleEleve(int ligne, int colonne) { return {ChampDeColonne[colonne], ligne}; }

} // namespace EmplacementsClasse
