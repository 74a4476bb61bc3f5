/*
 * Prints the open sheet's pages. Each command reads a snapshot of the sheet, measured against the
 * installed printer's printable area, builds a one-page document and sends it to the printer
 * through imprimeAvecSablier. DernierDevoirAvecBilan is state shared across commands: the
 * grade-sheet print sets it and the pupil list reads it. The list therefore depends on a grade
 * sheet having been printed earlier.
 */
#include "printing/commandesimpression.h"
#include "classe/modquabrelis3.h"
#include "platform/dialogues.h"
#include "printing/imprimante.h"
#include "printing/impressionnotes.h"
#include "printing/impressionsfeuille.h"
#include "printing/instantanefeuille.h"

using namespace Impression;

namespace CommandesImpression {
// Zero until ImprimerLesNotes has run; it is never reset between classes.
int DernierDevoirAvecBilan = 0;

namespace {
Document document(const QString &titre, Page page)
{
    Document d;
    d.titre = titre;
    d.pages.append(std::move(page));
    return d;
}

// The texts are measured against the paper of the printer in use.
InstantaneFeuille instantane(const FeuilleNotes &feuille)
{
    // The snapshot takes the current term and today's date. Without a printer, its own zone is
    // kept.
    InstantaneFeuille f = InstantaneFeuille::de(feuille, modQuabrelis3::TrimestreCourant, modQuabrelis3::DateDuJour());
    if (const Imprimante *i = Plateforme::imprimante())
        f.zone = i->zoneImprimable();
    return f;
}

// The hourglass from the first reading of the sheet until the printer has the page.
template<typename Mise>
bool imprimeAvecSablier(Mise miseEnPage)
{
    Dialogues &dialogues = Plateforme::dialogues();
    // The hourglass goes up before the lambda reads the sheet, so it covers the layout as well as
    // the printing.
    dialogues.pointeurOccupe(true);
    const Document d = miseEnPage();
    return Impression::imprime(d);
}
} // namespace

Document documentNotes(const InstantaneFeuille &feuille)
{
    return document(QStringLiteral("Quabrelis - Les notes"), ImpressionNotes::page(feuille));
}

Document documentListeEleves(const InstantaneFeuille &feuille, int dernierDevoirAvecBilan)
{
    return document(QStringLiteral("Quabrelis - La liste des élèves"), ImpressionListe::page(feuille, dernierDevoirAvecBilan));
}

Document documentAppreciations(const InstantaneFeuille &feuille)
{
    return document(QStringLiteral("Quabrelis - Les appréciations"), ImpressionAppreciations::page(feuille));
}

Document documentPaysage(const InstantaneFeuille &feuille)
{
    return document(QStringLiteral("Quabrelis - La feuille de notes en paysage"), ImpressionPaysage::page(feuille));
}

bool ImprimerLesNotes(const FeuilleNotes &feuille)
{
    return imprimeAvecSablier([&feuille] {
        const InstantaneFeuille f = instantane(feuille);
        // Set from this snapshot before the document is built, for the next ImrimerListeleves to
        // use.
        DernierDevoirAvecBilan = f.dernierDevoirAvecBilan();
        return documentNotes(f);
    });
}

bool ImrimerListeleves(const FeuilleNotes &feuille)
{
    return imprimeAvecSablier([&feuille] { return documentListeEleves(instantane(feuille), DernierDevoirAvecBilan); });
}

bool ImprimerLesAppreciations(const FeuilleNotes &feuille)
{
    return imprimeAvecSablier([&feuille] { return documentAppreciations(instantane(feuille)); });
}

bool ImpressionPaysage(const FeuilleNotes &feuille)
{
    return imprimeAvecSablier([&feuille] { return documentPaysage(instantane(feuille)); });
}
} // namespace CommandesImpression
