#pragma once
#include <QString>
#include <optional>

// Number rules of the whole program: the decimal comma whatever the machine's locale.
namespace Nombres {

// A text is numeric when it reads as a number with the comma as decimal separator,
// blanks around it allowed: "12,", ",5" and " 8,00  " are; ",", "-", "Abs" and "" are not.
bool estNumerique(QStringView texte);
std::optional<double> valeur(QStringView texte);

// The number read from the start of a text, blanks ignored, a decimal point continuing it and
// anything else (the comma included) ending it; 0 when the text does not begin with a number.
double valeurEnTete(QStringView texte);

// Display patterns ("##.#0", "#0.#0", "##.0", "#0.0", "0.00", "##0.##") with the decimal comma.
// An exact half rounds away from zero on the value's decimal form: 7 significant digits for a
// single-precision value, 15 for a double.
QString formate(float x, const char *motif);
QString formate(double x, const char *motif);

// Rounding to n decimals, an exact half going to the even neighbour (0,125 -> 0,12; 2,5 -> 2).
double arrondi(double x, int decimales);

// Shortest decimal text with the comma: 12,5  20  0,25.
QString texteCourt(double x);
QString texteCourt(float x);

} // namespace Nombres
