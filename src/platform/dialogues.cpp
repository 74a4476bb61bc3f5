#include "platform/dialogues.h"
#include "platform/dialoguesscriptes.h"

QString Dialogues::titreOuApplication(const QString &titre)
{
    return titre.isEmpty() ? QString::fromLatin1(TitreApplication) : titre;
}

namespace Plateforme {
namespace {
Dialogues *g_dialogues = nullptr;
}

Dialogues &dialogues()
{
    // Nothing installed: a script with no answers, so a stray question never blocks.
    static DialoguesScriptes parDefaut;
    return g_dialogues ? *g_dialogues : parDefaut;
}

void installeDialogues(Dialogues *d)
{
    g_dialogues = d;
}
} // namespace Plateforme
