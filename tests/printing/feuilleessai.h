/*
 * Builds an InstantaneFeuille filled with repeatable data, so the print tests can lay out sheets
 * of any size without a class file. Pupils, marks and averages come from fixed name lists and
 * modular formulas, so the same arguments always give the same sheet. Only the first n pupil slots
 * and the first d assignments are filled; other slots keep their defaults, apart from the
 * coefficient and title labels of all ten assignments.
 */
#pragma once
#include "printing/instantanefeuille.h"

#include <QStringList>

// A filled sheet as the prints see it: n named pupils, marks and statistics in assignments 1..d.
inline InstantaneFeuille feuilleEssai(int n, int d, bool bonusMalus = false, int trimestre = 1)
{
    // There are twenty-five names; pupils past the 25th reuse them with "-BIS" added, so names
    // stay distinct up to 50 pupils.
    static const QStringList Noms = {
        QStringLiteral("MARTIN"), QStringLiteral("BERNARD"), QStringLiteral("DUBOIS"), QStringLiteral("THOMAS"),
        QStringLiteral("ROBERT"), QStringLiteral("RICHARD"), QStringLiteral("PETIT"), QStringLiteral("DURAND"),
        QStringLiteral("LEROY"), QStringLiteral("MOREAU"), QStringLiteral("SIMON"), QStringLiteral("LAURENT"),
        QStringLiteral("LEFEBVRE"), QStringLiteral("MICHEL"), QStringLiteral("GARCIA"), QStringLiteral("DAVID"),
        QStringLiteral("BERTRAND"), QStringLiteral("ROUX"), QStringLiteral("VINCENT"), QStringLiteral("FOURNIER"),
        QStringLiteral("MOREL"), QStringLiteral("GIRARD"), QStringLiteral("ANDRE"), QStringLiteral("LEFEVRE"),
        QStringLiteral("MERCIER"),
    };
    static const QStringList Prenoms = {
        QStringLiteral("Léa"), QStringLiteral("Hugo"), QStringLiteral("Chloé"), QStringLiteral("Lucas"),
        QStringLiteral("Manon"), QStringLiteral("Nathan"), QStringLiteral("Emma"), QStringLiteral("Louis"),
        QStringLiteral("Inès"), QStringLiteral("Jules"),
    };
    // Formats hundredths as "units,hundredths" and pads values under 10 with the given blanks: 751
    // gives "7,51" plus blanks, and 1230 gives "12,30".
    auto figure = [](int centiemes, const char *blancs) {
        const QString s = QStringLiteral("%1,%2").arg(centiemes / 100).arg(centiemes % 100, 2, 10, QLatin1Char('0'));
        return centiemes < 1000 ? s + QLatin1String(blancs) : s;
    };
    InstantaneFeuille f;
    f.classe = QStringLiteral("3e B");
    f.trimestre = QStringList{QStringLiteral("PREMIER TRIMESTRE"), QStringLiteral("DEUXIEME TRIMESTRE"),
                              QStringLiteral("TROISIEME TRIMESTRE")}[trimestre - 1];
    f.annee = QStringLiteral(" 2026/2027");
    f.trimestreCourant = trimestre;
    f.date = QDate(2026, 12, 14);
    for (int p = 0; p < 50; ++p) {
        if (p < n) {
            f.noms[size_t(p)] = Noms[p % Noms.size()] + (p >= Noms.size() ? QStringLiteral("-BIS") : QString());
            f.prenoms[size_t(p)] = Prenoms[p % Prenoms.size()];
            for (int k = 1; k <= d; ++k)
                f.notes[size_t((k - 1) * 50 + p)] = figure(500 + (p * 137 + k * 251) % 1500, "  ");
            // Averages run from 6,00 to 18,99; the period averages keep one decimal, so 653 gives
            // "6,5".
            const int moyenne = 600 + (p * 53) % 1300;
            for (int t = 1; t <= trimestre; ++t)
                f.moyennesTrimestres[size_t(t - 1)][size_t(p)] = QStringLiteral("%1,%2").arg(moyenne / 100).arg((moyenne / 10) % 10)
                                                                  + (moyenne < 995 ? QStringLiteral("  ") : QString());
            f.moyennesAnnuelles[size_t(p)] = figure(moyenne, "  ");
            // Every fourth pupil from the second gets a bonus, and totalBonusMalus below counts
            // them as (n + 2) / 4: with n = 6 these are pupils 1 and 5, and 8 / 4 = 2.
            if (bonusMalus && p % 4 == 1)
                f.bonusMalus[size_t(p)] = QStringLiteral("1");
            f.appreciations[size_t(p)] = QStringLiteral("Travail régulier, des progrès à confirmer.");
        }
    }
    f.coefficients[0] = QStringLiteral("Coef.");
    f.coefficients[11] = QStringLiteral("B./M.");
    for (int k = 1; k <= 10; ++k) {
        // Assignments past d keep a label such as "Coef.7" rather than a number.
        f.coefficients[size_t(k)] = k <= d ? QStringLiteral("1,00") : QStringLiteral("Coef.%1").arg(k);
        f.titres[size_t(k - 1)] = k < 10 ? QStringLiteral("Dev. %1").arg(k) : QStringLiteral("Dev.10");
        if (k <= d) {
            f.dates[size_t(k - 1)] = QStringLiteral("%1/10/2026").arg(k + 10);
            // Each assignment k has three statistics starting at slot 15 + 3(k - 1): average, best
            // and worst, in the order of the labels in slots 0 to 2.
            f.bilan[size_t(15 + 3 * (k - 1))] = figure(1150 + k * 10, " ");
            f.bilan[size_t(16 + 3 * (k - 1))] = figure(1900, "  ");
            f.bilan[size_t(17 + 3 * (k - 1))] = figure(500, "  ");
            f.nombreDeMoyenne[size_t(3 + k)] = QString::number(n * 2 / 3);
        }
    }
    f.bilan[0] = QStringLiteral("Moyenne de la classe");
    f.bilan[1] = QStringLiteral("La meilleure note de la classe");
    f.bilan[2] = QStringLiteral("La moins bonne note de la classe");
    if (n > 0 && d > 0) {
        // Slots 3 + 3s hold the same three statistics for each period up to the current one; they
        // are filled only when there are both pupils and marks.
        for (int s = 0; s <= trimestre; ++s) {
            f.bilan[size_t(3 + 3 * s)] = figure(1230, " ");
            f.bilan[size_t(4 + 3 * s)] = figure(1840, "  ");
            f.bilan[size_t(5 + 3 * s)] = figure(610, "  ");
            f.nombreDeMoyenne[size_t(s)] = QString::number(n * 3 / 4);
        }
    }
    if (bonusMalus)
        f.totalBonusMalus = QString::number((n + 2) / 4);
    // Slots 50 and 52 lie past the 50 pupils' appreciations.
    f.appreciations[50] = QStringLiteral("Bonne classe, agréable et travailleuse.");
    f.appreciations[52] = QStringLiteral("Attention aux bavardages.");
    return f;
}
