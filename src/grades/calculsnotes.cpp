/*
 * Every handler here has an empty body, so calls change nothing on the sheet and touche returns
 * false for every key.
 */
#include "grades/calculsnotes.h"

void CalculsNotes::apresChangement(FeuilleNotes::Controle, int) {}
void CalculsNotes::sortieFocus(const FeuilleNotes::Position &) {}
void CalculsNotes::entreeFocus(const FeuilleNotes::Position &) {}
bool CalculsNotes::touche(FeuilleNotes::Controle, int, int, const QString &) { return false; }
void CalculsNotes::RecalculeTout() {}
