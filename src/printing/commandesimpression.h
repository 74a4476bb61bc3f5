#pragma once
#include "printing/listeaffichage.h"

class FeuilleNotes;
struct InstantaneFeuille;

// The sheet's print commands: each reads the open sheet as it stands, lays out its page and
// sends it to the installed printer, with the hourglass meanwhile and a message when nothing
// could be printed. True when the page went to the printer.
namespace CommandesImpression {

// Left by the last grade-sheet print, whatever class it printed; the pupil list reads it.
extern int DernierDevoirAvecBilan;

bool ImprimerLesNotes(const FeuilleNotes &feuille);
bool ImrimerListeleves(const FeuilleNotes &feuille);
bool ImprimerLesAppreciations(const FeuilleNotes &feuille);
bool ImpressionPaysage(const FeuilleNotes &feuille);

// The documents themselves, for the commands above and for tests.
Impression::Document documentNotes(const InstantaneFeuille &feuille);
Impression::Document documentListeEleves(const InstantaneFeuille &feuille, int dernierDevoirAvecBilan);
Impression::Document documentAppreciations(const InstantaneFeuille &feuille);
Impression::Document documentPaysage(const InstantaneFeuille &feuille);
} // namespace CommandesImpression
