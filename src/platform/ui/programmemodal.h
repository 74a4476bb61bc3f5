#pragma once
#include <QStringList>

class QProcess;

// A window shown by another program of ours, held as a modal window of this one: while that
// program runs, this program's windows take no input and refuse their close box, and the call
// returns when it ends. For a window whose libraries this program should not load at all.
namespace ProgrammeModal {

enum class Issue {
    Termine,  // the program ran and ended normally
    PasLance, // missing, not executable, or could not be started
    Echec,    // it crashed or ended with an error code
};

// Starts the program with these arguments, without a shell, and waits for it. When this program
// is quitting meanwhile, the other one is asked to close (its standard input closes) and ends.
Issue execute(const QString &programme, const QStringList &arguments);

// The program being waited for, or nullptr.
QProcess *enCours();

} // namespace ProgrammeModal
