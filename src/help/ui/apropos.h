#pragma once

class QWidget;

// "A propos" of the main window, the sheet and the address book: the about box with the caption
// "Quabrelis Version 1.4", modal; when it is already shown, only its caption is set again.
void AfficheAPropos(QWidget *parent);
