#pragma once
#include <QtGlobal>

#include <functional>

class QWidget;

// SIGTERM, SIGINT and SIGHUP (a session's logout, `kill`, Ctrl+C, a terminal closed) end the program
// as Fichier > Quitter does: the box being typed in is left, and one that refuses its text keeps the
// program open; unsaved work is asked about. The web page window is ended first. A box of ours on
// screen (a message, a prompt, a dialog) is answered first: the signal waits for it to go or be
// hidden, and for the address book's save to end. One that comes while an end asks is that end's,
// whose answer decides. They are caught from the first instant of main; one that comes before the
// event loop runs is honoured as soon as it runs. A SIGHUP that the launcher ignores (nohup) stays
// ignored.
namespace FinSurSignal {

// First thing in main, before the application exists.
void installe();
// Once the main window exists: a signal closes `principale`, then calls `fin` if it closed.
// Qt may process events before the program's loop runs: `fin` can come before the loop.
void relie(QWidget *principale, std::function<void()> fin);

} // namespace FinSurSignal
