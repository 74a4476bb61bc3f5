/*
 * Sends documents to a printer while the busy pointer shows, and reports a missing or failing
 * printer to the teacher through the dialogs. The parameterless imprime uses the printer that
 * installeImprimante last stored in a file-level pointer, which nothing here deletes. With no
 * printer installed, it shows the no-printer message directly.
 */
#include "printing/imprimante.h"
#include "platform/dialogues.h"

Imprimante::Resultat ImprimanteEnregistreuse::imprime(const Impression::Document &document)
{
    // The document is recorded whatever resultat says, so a test can check what a failed print
    // would have sent.
    documents.append(document);
    return resultat;
}

namespace Impression {
bool imprime(const Document &document, Imprimante &imprimante, Dialogues &dialogues)
{
    dialogues.pointeurOccupe(true);
    const Imprimante::Resultat r = imprimante.imprime(document);
    // The pointer comes back before any message, so the teacher is never left with an hourglass.
    dialogues.pointeurOccupe(false);
    if (r == Imprimante::Resultat::AucuneImprimante)
        dialogues.message(MessageAucuneImprimante, Dialogues::OK, Dialogues::Exclamation, TitreMessage);
    else if (r == Imprimante::Resultat::Echec)
        dialogues.message(MessageEchec, Dialogues::OK, Dialogues::Exclamation, TitreMessage);
    return r == Imprimante::Resultat::Imprime;
}

bool imprime(const Document &document)
{
    Dialogues &dialogues = Plateforme::dialogues();
    if (Imprimante *i = Plateforme::imprimante())
        return imprime(document, *i, dialogues);
    dialogues.pointeurOccupe(false);
    dialogues.message(MessageAucuneImprimante, Dialogues::OK, Dialogues::Exclamation, TitreMessage);
    return false;
}
} // namespace Impression

namespace Plateforme {
namespace {
Imprimante *g_imprimante = nullptr;
}

Imprimante *imprimante()
{
    return g_imprimante;
}

void installeImprimante(Imprimante *i)
{
    g_imprimante = i;
}
} // namespace Plateforme
