#pragma once
#include "printing/listeaffichage.h"

#include <QString>

class Dialogues;

// Where documents go: the default printer in the program, a PDF or images for people to look at,
// a recording sink in the tests.
class Imprimante
{
public:
    enum class Resultat { Imprime, AucuneImprimante, Echec };
    virtual ~Imprimante() = default;
    // Prints the whole document as one job and says how it went; never waits on a dialog.
    virtual Resultat imprime(const Impression::Document &document) = 0;
    // The printable area of its paper, which the layouts measure their texts against.
    virtual Impression::ZoneImprimable zoneImprimable() const { return {}; }
};

// Keeps every document it is given; `resultat` scripts a missing or failing printer.
class ImprimanteEnregistreuse : public Imprimante
{
public:
    Resultat imprime(const Impression::Document &document) override;
    Impression::ZoneImprimable zoneImprimable() const override { return zone; }
    Resultat resultat = Resultat::Imprime;
    Impression::ZoneImprimable zone;
    QList<Impression::Document> documents; // those received, printed or not
};

namespace Impression {
inline const QString MessageAucuneImprimante = QStringLiteral("Aucune imprimante n'est disponible : rien n'a été imprimé");
inline const QString MessageEchec = QStringLiteral("L'impression n'a pas pu se faire");
inline const QString TitreMessage = QStringLiteral("Quabrelis");

// Sends the document to the installed printer with the busy pointer shown, restores the pointer,
// and tells the teacher when nothing was printed. True when printed.
bool imprime(const Document &document);
bool imprime(const Document &document, Imprimante &imprimante, Dialogues &dialogues);
} // namespace Impression

namespace Plateforme {
// The printer in use: the program installs the default printer, a test its sink. With none
// installed a print reports that no printer is available.
Imprimante *imprimante();
void installeImprimante(Imprimante *i);
} // namespace Plateforme
