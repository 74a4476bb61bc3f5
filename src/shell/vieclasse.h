#pragma once
#include "classe/modquabrelis3.h"

#include <QString>
#include <optional>

class FeuilleNotes;

// What the life of a class needs of the windows; the program gives its windows, a test a script.
class FenetresClasse
{
public:
    virtual ~FenetresClasse() = default;
    // The term chooser, modal: 1..3, or 0 when "Annuler" was pressed.
    virtual int choisitTrimestre() = 0;
    // Creates and shows the sheet's window over the sheet just loaded.
    virtual void afficheFeuille(FeuilleNotes &feuille) = 0;
    // Drops the sheet's window; the sheet goes right after.
    virtual void fermeFeuille() = 0;
    // Toolbar buttons 3 to 13.
    virtual void boutonsClasse(bool visibles) = 0;
    // Ends the program at once.
    virtual void quitteProgramme() = 0;
};

// The open class: opening, new class, saving, closing, term switches, quitting.
namespace modQuabrelis3 {

void installeFenetres(FenetresClasse *fenetres);
FenetresClasse &Fenetres();
FeuilleNotes *Feuille(); // the open sheet, or nullptr

inline const QString QuestionEnregistrer = QStringLiteral(
    " Si vous n'enregistrer pas votre travail vos éventuels changements seront perdus. Voulez vous enregistrer les modifications?");
inline const QString MessageLectureImpossible = QStringLiteral("Quabrelis ne peut pas lire ce fichier");
inline const QString MessageEcritureImpossible = QStringLiteral("Quabrelis ne peut pas enregistrer ce fichier");

// Drops the open class without asking: its window, its sheet, and the shared state (one reset, for
// the program and for the tests).
void OublieClasse();

// Commands; each answers false when it stopped (a cancelled prompt, a save that did not happen).
bool FermerClasse();
bool OuvrirClasse();              // after FermerClasse, with ChargementDepuisFichier 1 and TrimestreCourant 0
bool CommandeOuvrir();            // "Ouvrir": close, then open
bool CommandeNouvelleClasse();    // "Nouvelle classe": close, then an empty sheet
bool EnregistrerClasse();
bool EnregistrerClasseSous();
bool EcritFichierClasse();
// Reads the class file at CheminFichierClasse into the image; false (and the message) when it cannot.
bool LitFichierClasse();
void AvantChangementTrimestre(int trim);
void ChangementTrimestreMenu();
// The sheet's quit: the save prompt, then the end of the program; returns when cancelled.
void ProcedureQuitter();
// An end of the program under way, its questions open ("Quitter", the main window's close): a
// signal meanwhile changes nothing, and the answer decides. Each end holds a MarqueFin while it asks.
bool FinEnCours();
class MarqueFin
{
public:
    MarqueFin();
    ~MarqueFin();
    MarqueFin(const MarqueFin &) = delete;
    MarqueFin &operator=(const MarqueFin &) = delete;
};
// The sheet's close box: false when the close was cancelled.
bool FermetureParUtilisateur();

} // namespace modQuabrelis3
