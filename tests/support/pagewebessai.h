#pragma once
#include "help/ui/pageweb.h"

#include <QString>

// The real web page window's program, for a test that opens it (QUABRELIS_WEB_EXE names it). On a
// loaded machine its browser engine may need minutes to show the window: the program's own wait for
// it, and the test's waits on it, allow for that.
namespace PageWebEssai {

// How long the window has to show, for the program and for the test.
inline constexpr int Delai = 180000;
// How long the test waits for what follows a step: the window's program ending, a question.
inline constexpr int Attente = 60000;

inline void programmeReel()
{
    PageWeb::fixeProgramme(QStringLiteral(QUABRELIS_WEB_EXE));
    PageWeb::fixeDelaiFenetre(Delai);
}

inline void oublie()
{
    PageWeb::fixeProgramme({});
    PageWeb::fixeDelaiFenetre(0);
}

} // namespace PageWebEssai
