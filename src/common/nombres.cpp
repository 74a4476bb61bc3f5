/*
 * Reads and writes numbers with a decimal comma, whatever the C locale, through std::to_chars and
 * std::from_chars. Formatting turns a value into a FormeDecimale (significant digits and a decimal
 * exponent), then arrondiDecimal rounds those digits at a decimal position, half away from zero or
 * half to even; formate, arrondi and texteCourt all build on that pair. Parsing rewrites the text
 * as ASCII "[-]digits[.digits][e...]" and hands it to lit, which turns out-of-range results into
 * infinity or zero.
 */
#include "common/nombres.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

bool estBlanc(QChar c) { return c == u' ' || c == u'\t'; }

// A value written as decimal digits: value = 0.chiffres × 10^exposant, sign apart.
struct FormeDecimale {
    bool negatif = false;
    std::string chiffres; // no leading zero unless the value is 0
    int exposant = 0;     // number of digits before the decimal point
};

// Example with 15 digits: 12.5 gives "1.25000000000000e+01", so chiffres "125000000000000", e = 1
// and exposant 2, that is 0.125 × 10^2.
FormeDecimale formeDecimale(double x, int chiffresSignificatifs)
{
    FormeDecimale f;
    // NaN and infinities take zero's form, so they format as 0.
    if (x == 0.0 || !std::isfinite(x)) {
        f.chiffres = "0";
        f.exposant = 1;
        return f;
    }
    // to_chars ignores the locale, unlike printf.
    char tampon[64];
    // The precision argument counts digits after the point, hence one less than the significant
    // count.
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, chiffresSignificatifs - 1);
    const char *p = tampon;
    if (*p == '-') {
        f.negatif = true;
        ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            f.chiffres.push_back(*p);
    int e = 0;
    // std::from_chars for an int does not take a leading '+', so it is skipped.
    if (p < r.ptr) {
        ++p;
        if (p < r.ptr && *p == '+')
            ++p;
        std::from_chars(p, r.ptr, e);
    }
    f.exposant = e + 1;
    return f;
}

enum class ModeMoitie { LoinDeZero, Pair };

// Digits of the integer part and of `decimales` fractional digits, rounded.
std::string arrondiDecimal(const FormeDecimale &f, int decimales, ModeMoitie mode, int &chiffresEntiers)
{
    // Pad so that every digit up to the cut exists.
    std::string d = f.chiffres;
    int exposant = f.exposant;
    // A value below 0.1 has a negative exposant: 0.00125 is "125" with exposant -2, padded here to
    // "00125" with exposant 0 so every digit is fractional.
    if (exposant < 0) {
        d.insert(0, static_cast<size_t>(-exposant), '0');
        exposant = 0;
    }
    // garde is how many digits are kept, and d is padded to one more so the deciding digit exists.
    // For 0.00125 to 4 decimals: kept "0012", next '5', the rest zeros.
    const int garde = exposant + decimales;
    while (static_cast<int>(d.size()) < garde + 1)
        d.push_back('0');
    std::string gardes = d.substr(0, static_cast<size_t>(garde));
    const char suivant = d[static_cast<size_t>(garde)];
    bool monte = false;
    if (suivant > '5') {
        monte = true;
    } else if (suivant == '5') {
        // Only zeros after the 5 make an exact half of the decimal form; then LoinDeZero rounds up
        // while Pair rounds up only from an odd last digit.
        bool resteNul = true;
        for (size_t i = static_cast<size_t>(garde) + 1; i < d.size(); ++i)
            if (d[i] != '0') {
                resteNul = false;
                break;
            }
        if (mode == ModeMoitie::LoinDeZero || !resteNul)
            monte = true;
        else
            monte = !gardes.empty() && ((gardes.back() - '0') % 2 == 1);
    }
    // The carry runs left over nines: 9.995 to 2 decimals keeps "999", becomes "000", then "1000"
    // with one more integer digit, i.e. 10.00.
    if (monte) {
        int i = static_cast<int>(gardes.size()) - 1;
        for (; i >= 0; --i) {
            if (gardes[static_cast<size_t>(i)] == '9') {
                gardes[static_cast<size_t>(i)] = '0';
            } else {
                ++gardes[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            gardes.insert(0, 1, '1');
            ++exposant;
        }
    }
    // The result holds chiffresEntiers integer digits followed by decimales fractional ones.
    chiffresEntiers = exposant;
    return gardes;
}

QString formateDecimal(double x, int significatifs, const char *motif)
{
    const char *point = std::strchr(motif, '.');
    // The leftmost '0' before the point fixes the minimum integer digits; the characters after the
    // point give the maximum decimals, and the last '0' among them the minimum. "#0.#0" gives 1, 2
    // and 2; "##0.##" gives 1, 2 and 0.
    const int longueurEntier = point ? static_cast<int>(point - motif) : static_cast<int>(std::strlen(motif));
    int minEntiers = 0;
    for (int i = 0; i < longueurEntier; ++i)
        if (motif[i] == '0')
            minEntiers = longueurEntier - i;
    int maxDecimales = 0, minDecimales = 0;
    if (point) {
        maxDecimales = static_cast<int>(std::strlen(point + 1));
        for (int i = 0; i < maxDecimales; ++i)
            if (point[1 + i] == '0')
                minDecimales = i + 1;
    }

    const FormeDecimale f = formeDecimale(x, significatifs);
    int chiffresEntiers = 0;
    // Example 12.5 with "##.0": digits "125", two integer digits, so entier "12", fraction "5" and
    // the text "12,5".
    std::string d = arrondiDecimal(f, maxDecimales, ModeMoitie::LoinDeZero, chiffresEntiers);
    std::string entier = d.substr(0, static_cast<size_t>(chiffresEntiers));
    std::string fraction = d.substr(static_cast<size_t>(chiffresEntiers));
    const size_t premier = entier.find_first_not_of('0');
    // Leading zeros go, then minEntiers puts back as many as the pattern asks: 0.5 with "##.0"
    // writes ",5", with "0.00" writes "0,50".
    entier = premier == std::string::npos ? std::string() : entier.substr(premier);
    while (static_cast<int>(entier.size()) < minEntiers)
        entier.insert(0, 1, '0');
    while (static_cast<int>(fraction.size()) > minDecimales && fraction.back() == '0')
        fraction.pop_back();

    // Tested on the rounded digits, so -0.001 with "0.00" writes "0,00" without a sign.
    const bool nul = d.find_first_not_of('0') == std::string::npos;
    QString texte;
    if (f.negatif && !nul)
        texte += u'-';
    texte += QString::fromLatin1(entier.c_str());
    if (!fraction.empty()) {
        texte += u',';
        texte += QString::fromLatin1(fraction.c_str());
    } else if (entier.empty()) {
        texte += u'0';
    }
    return texte;
}

// Trailing zeros of the significant digits go, then the comma is placed by exposant: 20 is "2"
// with exposant 2 and gives "20"; 0.25 is "25" with exposant 0 and gives "0,25".
QString texteCourtDecimal(double x, int significatifs)
{
    const FormeDecimale f = formeDecimale(x, significatifs);
    std::string chiffres = f.chiffres;
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();
    if (chiffres == "0")
        return QStringLiteral("0");
    std::string entier, fraction;
    if (f.exposant <= 0) {
        entier = "0";
        fraction = std::string(static_cast<size_t>(-f.exposant), '0') + chiffres;
    } else if (f.exposant >= static_cast<int>(chiffres.size())) {
        entier = chiffres + std::string(static_cast<size_t>(f.exposant) - chiffres.size(), '0');
    } else {
        entier = chiffres.substr(0, static_cast<size_t>(f.exposant));
        fraction = chiffres.substr(static_cast<size_t>(f.exposant));
    }
    QString texte = f.negatif ? QStringLiteral("-") : QString();
    texte += QString::fromLatin1(entier.c_str());
    if (!fraction.empty())
        texte += u',' + QString::fromLatin1(fraction.c_str());
    return texte;
}

// Reads "[-]digits[.digits][e[-]digits]" whatever the C locale.
double lit(const std::string &ascii)
{
    double v = 0.0;
    const char *debut = ascii.data();
    // std::from_chars for a double does not take a leading '+' either; when nothing can be read v
    // stays 0.
    if (*debut == '+')
        ++debut;
    const auto r = std::from_chars(debut, ascii.data() + ascii.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range: too large reads as infinity, too small as zero.
        const size_t e = ascii.find('e');
        // Small when the exponent is negative or the first non-zero digit comes after the point:
        // "1e-400" reads 0, "1e400" infinity.
        const bool petit = (e != std::string::npos && ascii.find('-', e) != std::string::npos)
                           || ascii.find_first_of("123456789") > ascii.find('.');
        v = petit ? 0.0 : HUGE_VAL;
        if (ascii[0] == '-')
            v = -v;
    }
    return v;
}

} // namespace

namespace Nombres {

std::optional<double> valeur(QStringView texte)
{
    // Only spaces and tabs count as blanks here, and no exponent is accepted, so "1e5" is not
    // numeric.
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    if (debut == fin)
        return std::nullopt;
    std::string ascii;
    ascii.reserve(static_cast<size_t>(fin - debut));
    qsizetype i = debut;
    if (texte[i] == u'+' || texte[i] == u'-')
        ascii.push_back(static_cast<char>(texte[i++].unicode()));
    int chiffres = 0;
    bool virgule = false;
    for (; i < fin; ++i) {
        const QChar c = texte[i];
        if (c >= u'0' && c <= u'9') {
            ascii.push_back(static_cast<char>(c.unicode()));
            ++chiffres;
        } else if (c == u',' && !virgule) {
            ascii.push_back('.');
            virgule = true;
        } else {
            return std::nullopt;
        }
    }
    // At least one digit is needed, which rejects "," and a lone sign; ",5" becomes ".5", which
    // from_chars reads as 0.5.
    if (chiffres == 0)
        return std::nullopt;
    return lit(ascii);
}

bool estNumerique(QStringView texte)
{
    return valeur(texte).has_value();
}

double valeurEnTete(QStringView texte)
{
    std::string ascii;
    bool point = false, exposant = false, chiffreExposant = false;
    // Blanks are skipped even between digits, so "1 2" reads 12; any character outside ASCII ends
    // the number.
    for (QChar c : texte) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        const char a = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\0';
        if (a >= '0' && a <= '9') {
            ascii.push_back(a);
            if (exposant)
                chiffreExposant = true;
        } else if ((a == '+' || a == '-') && (ascii.empty() || (exposant && !chiffreExposant && (ascii.back() == 'e')))) {
            ascii.push_back(a);
        } else if (a == '.' && !point && !exposant) {
            ascii.push_back(a);
            point = true;
        } else if ((a == 'e' || a == 'E' || a == 'd' || a == 'D') && !exposant && !ascii.empty()) {
            ascii.push_back('e');
            exposant = true;
        } else {
            break;
        }
    }
    // An exponent with no digit is dropped with its sign: "12e+" reads 12.
    if (exposant && !chiffreExposant) {
        while (!ascii.empty() && (ascii.back() == 'e' || ascii.back() == '+' || ascii.back() == '-'))
            ascii.pop_back();
    }
    if (ascii.empty())
        return 0.0;
    return lit(ascii);
}

QString formate(float x, const char *motif)
{
    // Seven significant digits drop a float's binary tail: 0.1f shows as "0,1" rather than
    // "0,100000001…".
    return formateDecimal(static_cast<double>(x), 7, motif);
}

QString formate(double x, const char *motif)
{
    return formateDecimal(x, 15, motif);
}

double arrondi(double x, int decimales)
{
    if (x == 0.0 || !std::isfinite(x))
        return x;
    // Going through 15 significant digits drops binary noise before the tie is judged: 0.125 keeps
    // "12" (last digit even) and reads back 0.12.
    const FormeDecimale f = formeDecimale(x, 15);
    int chiffresEntiers = 0;
    const std::string d = arrondiDecimal(f, decimales, ModeMoitie::Pair, chiffresEntiers);
    std::string ascii = f.negatif ? "-" : "";
    // The rounded digits are rebuilt as "0.<digits>e<integer digits>", "0.12e0" here; with nothing
    // kept it is "0.0e0", i.e. 0.
    ascii += "0." + (d.empty() ? std::string("0") : d) + "e" + std::to_string(chiffresEntiers);
    return lit(ascii);
}

QString texteCourt(double x)
{
    return texteCourtDecimal(x, 15);
}

QString texteCourt(float x)
{
    return texteCourtDecimal(static_cast<double>(x), 7);
}

} // namespace Nombres
