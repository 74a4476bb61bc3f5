#pragma once
#include "printing/listeaffichage.h"

#include <QDate>
#include <QString>

#include <array>

class FeuilleNotes;

// What the prints read of the grade sheet, copied at the moment of printing: the texts as the
// sheet shows them, the shown term and the date of the footer. The layouts read nothing else.
struct InstantaneFeuille {
    QString classe, trimestre, annee; // lblTrimestre 0, 1, 2
    std::array<QString, 50> noms, prenoms, moyennesAnnuelles, bonusMalus;
    std::array<std::array<QString, 50>, 3> moyennesTrimestres; // term t at t - 1
    std::array<QString, 500> notes;                            // (k - 1) * 50 + p
    std::array<QString, 54> appreciations;                     // 50..53 the class lines
    std::array<QString, 12> coefficients;                      // lblCoefficients
    std::array<QString, 10> titres, dates;                     // assignment k at k - 1
    QString totalBonusMalus;                                   // txtDates(110): "" when nobody has one
    std::array<QString, 45> bilan;                             // lblBilanTrimestre
    std::array<QString, 14> nombreDeMoyenne;                   // lblNombreDeMoyenne
    int trimestreCourant = 1;
    QDate date; // today, for the footer
    Impression::ZoneImprimable zone; // of the printer the page goes to

    const QString &note(int k, int p) const { return notes[size_t((k - 1) * 50 + p)]; }
    const QString &moyenneTrimestre(int t, int p) const { return moyennesTrimestres[size_t(t - 1)][size_t(p)]; }
    // Assignment k has class statistics: its class average is shown.
    bool aUnBilan(int k) const { return !bilan[size_t(15 + 3 * (k - 1))].isEmpty(); }
    bool colonneBonusMalus() const { return !totalBonusMalus.isEmpty(); }
    // Rows whose surname is neither "" nor "Elève", counted afresh.
    int nombreEleves() const;
    // The highest assignment with class statistics, 0 when none.
    int dernierDevoirAvecBilan() const;

    static InstantaneFeuille de(const FeuilleNotes &feuille, int trimestreCourant, const QDate &date);
};

// The cuts the prints make, and nothing else: they copy texts as the sheet shows them.
namespace Coupes {
// Longer than `max` characters: its first `garde` characters followed by `marque`.
QString nom(const QString &texte, int max, int garde, const QString &marque = QStringLiteral("."));
// Blanks around removed, then its first `n` characters.
QString titre(const QString &texte, int n);
// At most 8 characters whole, otherwise the first 6 and the last 2 ("12/10/2004" -> "12/10/04").
QString date(const QString &texte);
} // namespace Coupes

namespace Impression {
// "Quabrelis le " and the date in the short form.
QString piedDePage(const QDate &date);
// "Les notes du premier trimestre" ... for terms 1 to 3, "" otherwise.
QString titreNotes(int trimestre);
// The heading of every sheet: the class name in bold 12 points, then `suite` in regular 10 points,
// moved right only as far as a blank past a class name that would reach it.
void enTete(Traceur &p, const QString &classe, double x, double y, double xSuite, double ySuite, const QString &suite);
} // namespace Impression
