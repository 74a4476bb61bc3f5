#pragma once
#include "classe/tamponclasse.h"
#include "platform/dialogues.h"

#include <QDate>
#include <QString>
#include <array>

// The open class's shared state, in one place: what the sheet, the marks, the pupil list, the
// commands and the windows of the open class read and write. ReinitialiseClasse empties it all.
namespace modQuabrelis3 {

// Rounding flags as the class file stores them, element (p, t + 3m) for pupil row p 0..49 and
// j = t + 3m in 1..9. In memory they live in the grid, with their pupil's row.
struct TableArrondis {
    std::array<qint16, 450> valeurs{};
    qint16 &operator()(int p, int j) { return valeurs[static_cast<size_t>(p * 9 + j - 1)]; }
    qint16 operator()(int p, int j) const { return valeurs[static_cast<size_t>(p * 9 + j - 1)]; }
    bool operator==(const TableArrondis &) const = default;
};

// Colour choices: (1, t) header, (2, t) grid, (3, 1) duration, (3, 2) and (3, 3) kept as they come.
struct TableApparence {
    std::array<qint16, 9> valeurs{};
    qint16 &operator()(int i, int t) { return valeurs[static_cast<size_t>((i - 1) * 3 + t - 1)]; }
    qint16 operator()(int i, int t) const { return valeurs[static_cast<size_t>((i - 1) * 3 + t - 1)]; }
    bool operator==(const TableApparence &) const = default;
};

extern qint16 TrimestreCourant;  // 1..3, 0 while a class is being opened
extern bool FeuilleModifiee;     // while the class has unsaved changes
extern qint16 EleveCourant;
extern std::array<float, 41> NoteMaximaleDevoir; // IndiceMaximum(t, k); 37..40 the average series
constexpr size_t IndiceMaximum(int t, int k) { return size_t((t - 1) * 10 + (k - 1)); }
extern std::array<qint16, 45> PartiesVerrouillees; // 15 * (t - 1) + part
extern TableApparence OptionsApparence;

extern QString CheminFichierClasse;  // the file the sheet was read from
extern QString CheminEnregistrement; // the file the next save writes
extern QString TitreFichierClasse;
extern QString NomClasse;
extern bool ChoixTrimestreAnnule;    // the term chooser of the last opening was cancelled
extern Dialogues::Reponse ReponseEnregistrer; // the last save prompt's answer, AucuneReponse when none was asked
extern bool ChargementDepuisFichier; // the sheet is loaded from a file, not a new class

// The image of the class file's table: as loaded or last saved; all Empty for a new class.
TamponClasse &Tampon();

// No class: the state above as at the start of the program. A class opened or created after it
// inherits no maximum, lock, colour, path or answer of the one before.
void ReinitialiseClasse();

// The program's, not the class's: the school year of today's date.
extern QString AnneeScolaire;        // " 2026/2027"
extern QString SuffixeAnneeScolaire; // " 2026-2027"

// The maxima of the year and term-average series, set at every load.
void FixeMaximaSeriesMoyennes();

// School year: August to December this year and the next, January to July the year before and this one.
struct TextesAnneeScolaire {
    QString annee;
    QString suffixe;
};
TextesAnneeScolaire AnneeScolairePour(const QDate &date);
void CalculeAnneeScolaire(); // from DateDuJour(), into AnneeScolaire and SuffixeAnneeScolaire

// The program's folder and today's date; tests set their own.
QString DossierProgramme();
void FixeDossierProgramme(const QString &dossier);
QDate DateDuJour();
void FixeDateDuJour(const QDate &date); // an invalid date goes back to the clock

// "Mes classes" and the school-year suffix, in the program's folder.
QString DossierClasses();
// Creates the classes folder when nothing of that name exists; false when it cannot.
bool CreeDossierClasses();

} // namespace modQuabrelis3
