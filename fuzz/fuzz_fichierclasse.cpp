// The class file's reader: any bytes are refused or read; what is read writes back to bytes that
// read again to the same class.
#include "cible.h"
#include "classe/fichierclasse.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets = octetsDe(donnees, taille);
    auto tampon = std::make_unique<TamponClasse>();
    FichierClasse::decodeTampon(octets, *tampon, false);

    auto d = std::make_unique<DonneesFichierClasse>();
    QString erreur;
    if (!FichierClasse::decode(octets, *d, &erreur)) {
        FUZZ_VERIFIE(!erreur.isEmpty());
        return 0;
    }
    const QByteArray ecrits = FichierClasse::encode(*d);
    FUZZ_VERIFIE(ecrits.size() <= FichierClasse::TailleMaximale);
    auto relu = std::make_unique<DonneesFichierClasse>();
    FUZZ_VERIFIE(FichierClasse::decode(ecrits, *relu));
    FUZZ_VERIFIE(FichierClasse::encode(*relu) == ecrits);
    return 0;
}
