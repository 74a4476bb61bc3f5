/*
 * Builds the whole class record in memory and returns it by value. One helper writes each value
 * into the buffer at the field and line its Emplacement names. Terms, assignments and pupils are
 * filled in nested loops, and the rounding and lock tables are set last.
 */
#pragma once
// A full class as the program saves it: 50 pupils, three terms of ten assignments, every
// identity field filled. Shared by the file tests and the benchmark.
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"

#include <QString>

inline DonneesFichierClasse classeComplete()
{
    using namespace EmplacementsClasse;
    DonneesFichierClasse d;
    TamponClasse &b = d.tampon;
    // Every stored value goes through here, so each Emplacement supplies both the buffer's field
    // and its line.
    auto met = [&b](Emplacement e, const ValeurStockee &v) { b(e.champ, e.ligne) = v; };
    met(marqueur(), ValeurStockee::texte(QString::fromLatin1(Marqueur)));
    met(nomClasse(), ValeurStockee::texte(QStringLiteral("3èmeB")));
    met(anneeScolaire(), ValeurStockee::texte(QStringLiteral(" 2026/2027")));
    for (int t = 1; t <= 3; ++t) {
        // Term 2 alone gets false, and only term 1 gets a duration of 1, so the terms differ from
        // one another.
        met(modeNotation(t), ValeurStockee::booleen(t != 2));
        met(couleurQuadrillage(t), ValeurStockee::entier(qint16(t)));
        met(couleurEntete(t), ValeurStockee::entier(qint16(t + 3)));
        met(dureeApparence(t), ValeurStockee::entier(qint16(t == 1)));
        for (int k = 1; k <= 10; ++k) {
            met(moyenneDevoir(t, k), ValeurStockee::texte(QStringLiteral("11,%1 ").arg(k)));
            met(coefficient(t, k), ValeurStockee::texte(QStringLiteral("1,00")));
            met(noteMaximale(t, k), ValeurStockee::simple(20.0f));
            met(titreDevoir(t, k), ValeurStockee::texte(QStringLiteral("Contrôle %1").arg(k)));
            met(dateDevoir(t, k), ValeurStockee::texte(QStringLiteral("%1/10").arg(k)));
        }
        for (int j = 1; j <= 4; ++j)
            met(appreciationClasse(t, j), ValeurStockee::texte(QStringLiteral("Classe agréable, ligne %1").arg(j)));
    }
    for (int p = 1; p <= 50; ++p) {
        // Cells 0 and 1 take names, 41 to 60 free text, and 2 to 40 marks. For example, pupil 1,
        // cell 2 gives (1+2)%20, which reads "3,5".
        for (int c = 0; c < 61; ++c) {
            QString texte;
            if (c == 0)
                texte = QStringLiteral("ÉLÈVE%1").arg(p);
            else if (c == 1)
                texte = QStringLiteral("Prénom%1").arg(p);
            else if (c >= 41)
                texte = QStringLiteral("%1-%2").arg(c).arg(p); // a date, a phone number, a postcode...
            else
                texte = QStringLiteral("%1,5").arg((p + c) % 20);
            met(celluleEleve(p, c), ValeurStockee::texte(texte));
        }
    }
    for (int p = 0; p < 50; ++p)
        d.arrondis(p, 1 + p % 9) = -1;
    for (int i = 0; i < 43; ++i)
        d.verrous[size_t(i)] = qint16(i % 3);
    return d;
}
