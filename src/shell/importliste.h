#pragma once
#include "common/valeurstockee.h"
#include "classe/tamponclasse.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

class FeuilleNotes;
class MSGrille;

// The pupil-list imports of the sheet's "Affichage" menu: from a class file of version 1.2 or
// earlier, from one of version 1.3, and from the administration's pupil table. They take names
// (and the identity fields of a 1.3 file), never marks, texts or settings, and write nothing to disk.
namespace ImportListe {

inline const QString MessagePasQuabrelis = QStringLiteral("Le fichier que vous voulez lire n'est pas un fichier Quabrelis");
inline const QString MessageQuabrelis13 = QStringLiteral("Le fichier que vous voulez lire est un fichier Quabrelis 1.3 ou plus");
inline const QString MessagePasQuabrelis13 =
    QStringLiteral("Le fichier que vous voulez lire n'est pas un fichier Quabrelis 1.3");
// A file that cannot be read whole: nothing of it is imported.
inline const QString MessageIllisible =
    QStringLiteral("Le fichier que vous voulez lire est illisible ou incomplet : aucun élève n'a été importé");
inline const QString MessageGepIllisible =
    QStringLiteral("La table des élèves F_ELE.DBF ne peut pas être lue : l'importation s'est arrêtée");
inline const QString TableGep = QStringLiteral("F_ELE.DBF");

// The menu entries; each runs from its own file dialog to the reload of the sheet.
void depuisQuabrelis12(FeuilleNotes &feuille); // mnuImportQuab
void depuisQuabrelis13(FeuilleNotes &feuille); // mnuImportQuab13
void depuisGep(FeuilleNotes &feuille);         // mnuImportGep (hidden)
// Both own-file entries are enabled, when the menu opens, only while no pupil has a year average.
bool importsQuabrelisActifs(const FeuilleNotes &feuille);

// The older layout: 52 lines × 52 fields, index (line, field), stored as two blocks (fields 0..39
// of every line, then fields 40..51 of every line).
class TableAncienne
{
public:
    static constexpr int Taille = 52;
    static constexpr int ChampsBloc1 = 40;
    ValeurStockee &operator()(int ligne, int champ) { return m_valeurs[size_t(ligne * Taille + champ)]; }
    const ValeurStockee &operator()(int ligne, int champ) const { return m_valeurs[size_t(ligne * Taille + champ)]; }

private:
    std::array<ValeurStockee, Taille * Taille> m_valeurs{};
};

enum class Lecture { Lue, Illisible, Marqueur, SansMarqueur };
// Lue, Marqueur when the first value is the layout marker of 1.3 and later files, or Illisible.
Lecture litAncienne(const QByteArray &octets, TableAncienne &table);
// Lue, SansMarqueur when the first value is not the marker, or Illisible.
Lecture lit13(const QByteArray &octets, TamponClasse &tampon);

// One pupil line of a file: names, and for a 1.3 file the identity columns 41..58.
struct EleveImporte {
    QString nom;
    QString prenom;
    std::vector<QString> identite; // empty, or columns 41 onward
};
// Lines 1..50 of an older file, from the name fields its line 1 shows; empty when none fit.
std::vector<EleveImporte> elevesAnciens(const TableAncienne &table);
std::vector<EleveImporte> eleves13(const TamponClasse &tampon);

// The lowest sheet row whose two name boxes are empty, or 50.
int premiereLigneLibre(const FeuilleNotes &feuille);
// Line p goes to row F + p - 1 when that row exists and holds no name; then the rows are put in
// key order when the sheet held names, and the shown term is shown again from the grid.
void importe(FeuilleNotes &feuille, const std::vector<EleveImporte> &eleves);
// Grid rows 1..50 in ascending key order, empty keys last, exchanged whole through the scratch row.
void ordonneLignes(MSGrille &grille);
// Names, marks, bonus or malus, appreciations and term averages of the shown term, from the grid.
void rechargeFeuille(FeuilleNotes &feuille);

} // namespace ImportListe
