#pragma once
#include <QString>

// The web page window, shown by a program of its own beside this one (quabrelis-web), so that
// the browser engine is loaded only while that window is open and leaves with it. The caller
// waits until it is closed, as under a modal window.
namespace PageWeb {

inline constexpr const char *NomProgramme = "quabrelis-web";

// Shows the program's web page; a window that cannot be shown says so in a message box.
void AfficheModal();

// The window's program: beside this one, unless a test names another.
QString programme();
void fixeProgramme(const QString &chemin);
// How long the window's program has to show its window; 0 puts back the usual wait.
void fixeDelaiFenetre(int millisecondes);

} // namespace PageWeb
