#pragma once
#include <QString>
#include <array>

class FeuilleNotes;

// The rankings of the report window as texts: the pupils from the best value to the weakest,
// ties sharing a rank (1, 2, 2, 4), then the named pupils without a value.
namespace Bilans {

enum class GenreClassement { Trimestre, Annee, Devoir };

inline const QString OuvertureClassement = QStringLiteral("\r\n ");
inline const QString EnteteClassement = QStringLiteral(" Rang      Notes             Elèves");

// One series as the sheet shows it, row by row, with the best value of its class statistics.
struct SerieClassee {
    std::array<QString, 50> valeurs;
    std::array<QString, 50> noms;
    std::array<QString, 50> prenoms;
    QString meilleure;
};
SerieClassee serieTrimestre(const FeuilleNotes &feuille, int trimestre); // 1..3
SerieClassee serieAnnee(const FeuilleNotes &feuille);
SerieClassee serieDevoir(const FeuilleNotes &feuille, int devoir); // 1..10 of the shown term

// The whole text of the ranking box, its opening included.
QString TexteClassement(const SerieClassee &serie, GenreClassement genre);
// One line body: rank, value text and names in their columns.
QString LigneClassement(GenreClassement genre, bool classee, int rang, const QString &valeur, const QString &nom,
                        const QString &prenom);

// "1er", "2ième", "10ième": assignments and terms as the titles number them.
QString ordinal(int n);

QString TitreClassementTrimestre(int trimestre, const QString &nomClasse, const QString &anneeScolaire);
QString TitreClassementAnnuel(const QString &nomClasse, const QString &anneeScolaire);
QString TitreClassementDevoir(int devoir, int trimestre, const QString &nomClasse, const QString &anneeScolaire);

} // namespace Bilans
