#include "sheet/listeeleves.h"

void ListeEleves::apresChangement(FeuilleNotes::Controle, int) {}
void ListeEleves::sortieFocus(const FeuilleNotes::Position &) {}
void ListeEleves::entreeFocus(const FeuilleNotes::Position &) {}
bool ListeEleves::touche(FeuilleNotes::Controle, int, FeuilleNotes::Frappe &) { return false; }
