#pragma once
#include <QString>
#include <array>

class FeuilleNotes;

// The complete statistics table of the report window: fourteen series (0 the year, 1 to 3 the
// terms, 4 to 13 the assignments of the shown term), 27 rows each, held as the label texts of
// LblBilanComplet: 1..14 the column headers, 17..43 the row titles, 50 + 27 s + r the cells.
namespace Bilans {

inline constexpr int NombreSeries = 14;
inline constexpr int NombreLignes = 27;
inline constexpr int NombreEtiquettes = 50 + 27 * 14; // 428

inline constexpr int cellule(int s, int r) { return 50 + 27 * s + r; }
// The first mark-class count of series s, as the charts name their series.
inline constexpr int indiceClasses(int s) { return 65 + 27 * s; }
// The series of an IndiceClasses, -1 for anything else.
int serieDeIndice(int indiceClasses);

// Row titles on screen, their hover texts (rows 3 to 26; empty for 0 to 2), default headers.
const QString &titreLigne(int r);
const QString &bulleLigne(int r);
const QString &enteteParDefaut(int s);

// Rows 3 to 26 of one series from its 50 value texts and its maximum; the percentages' common
// denominator is nombreValeurs.
struct ResultatBilan {
    std::array<QString, 24> cellules; // rows 3..26
    int nombreValeurs = 0;
    const QString &ligne(int r) const { return cellules[size_t(r - 3)]; }
};
ResultatBilan CalculeBilan(const std::array<QString, 50> &valeursSerie, float maximum);

// The six mark classes, 0 [0, 5) to 5 [15, 20] on 20: the class of a value of a series of that
// maximum (its decimal form as stored), compared exactly so that a value on a bound goes to the
// class above.
int classeDeNote(double valeur, float maximum);

// The window's labels, filled as its load fills them from the grade sheet.
struct TableBilan {
    std::array<QString, NombreEtiquettes> LblBilanComplet;
    int trimestre = 0;
    const QString &texte(int s, int r) const { return LblBilanComplet[size_t(cellule(s, r))]; }
    int compteClasse(int indiceClasses, int classe) const;
};
// Reads the sheet's labels and boxes of the shown term; maxima as NoteMaximaleDevoir.
TableBilan ChargeTableBilan(const FeuilleNotes &feuille, int trimestre, const std::array<float, 41> &maxima);

} // namespace Bilans
