#pragma once
#include "printing/listeaffichage.h"
#include "reports/calculbilan.h"

#include <QDate>
#include <QString>
#include <array>

namespace Bilans {

// The class appreciation under the printed table: line 1 and the head of line 2, the rest of
// line 2 and line 3, then line 4; cut in line 2 at a blank near its 70th character.
struct AvisImprime {
    bool imprime = false; // false when the four lines are empty
    QString ligne14300, ligne14650, ligne15000;
};
// The cut position n in line 2, counted from 1.
int coupeLigne2(const QString &ligne2);
AvisImprime avisImprime(const std::array<QString, 4> &lignes);

// "  - Bilan du deuxième trimestre " and the like; empty outside 1 to 3.
QString phraseTrimestre(int trimestre);
// The page's row of a statistic row r: text y = 1020 + 400 (r + separators above it).
int yLigneImprimee(int r);
const QString &titreLigneImprimee(int r);
// Whether a cell is printed: the copied rows whenever they hold something, a real 0,00 included;
// the counts and percentages when the number they begin with is not zero.
bool celluleImprimee(int r, const QString &texte);

// What the printed table reads: the window's table and the sheet's heading and class appreciation.
struct ContenuBilanImprime {
    TableBilan table;
    int trimestre = 0;
    QString nomClasse;
    QString anneeScolaire;
    std::array<QString, 4> avis; // "Avis sur la classe", lines 1 to 4
    QDate date;
};
ContenuBilanImprime contenuImprime(const TableBilan &table, const FeuilleNotes &feuille, const QDate &date);

// The statistics table on one landscape page, 11000 units across and 16200 down.
Impression::Document ImprimeBilan(const ContenuBilanImprime &contenu);

} // namespace Bilans
