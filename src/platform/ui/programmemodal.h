#pragma once
#include <QStringList>

class QAction;
class QProcess;

// A window shown by another program of ours, held as a modal window of this one: while that
// program runs, this program's windows take no input, but for the menus' way to "Quitter", and the
// call returns when it ends. Their close box is refused, but a main window's: that one ends the other
// program first. For a window whose libraries this program should not load at all.
// The other program writes a line on its standard output once its window is shown.
namespace ProgrammeModal {

enum class Issue {
    Termine,     // the program ran and ended normally, or this program ended it
    PasLance,    // missing, not executable, or could not be started
    Echec,       // it crashed or ended with an error code
    SansFenetre, // its window did not come in time: it was ended
};

// How long the program has to show its window.
inline constexpr int DelaiFenetre = 15000;
// How long it has to end once asked, before it is killed.
inline constexpr int DelaiArret = 3000;

// Starts the program with these arguments, without a shell, and waits for it. The close box of
// a main window of ours (one without a parent: a logout, a signal) is not refused: it ends the other
// program first, then goes on. When this program is quitting meanwhile, the other one is ended.
Issue execute(const QString &programme, const QStringList &arguments, int delaiFenetre = DelaiFenetre);

// The program being waited for, or nullptr.
QProcess *enCours();

// A menu item of ours that stays at hand while the other program's window is up ("Quitter"): the
// menu bar, the menus and their submenus open and close with the mouse as usual, the arrows and Esc
// move in them and on the menu bar, and this item, alone of them, can be chosen.
void laisseAccessible(QAction *action);

// Ends the program being waited for, if any: asked to end, killed when it has not within DelaiArret.
// The wait for it then returns as for a program that ended normally.
void arrete();

} // namespace ProgrammeModal
