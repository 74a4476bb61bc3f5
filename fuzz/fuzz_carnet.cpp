// The address book's reader: any bytes are refused or read; what is read writes back to bytes
// that read again to the same book, and lists.
#include "addressbook/carnet.h"
#include "cible.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const std::optional<modAgenda::Carnet> lu = modAgenda::Carnet::decode(octetsDe(donnees, taille));
    if (!lu)
        return 0;
    for (int l = 0; l < modAgenda::NombreLettres; ++l)
        FUZZ_VERIFIE(lu->nombreDansLettre(l) <= modAgenda::PlacesParLettre);
    modAgenda::ListeCorrespondants(*lu);
    const QByteArray ecrits = lu->encode();
    const std::optional<modAgenda::Carnet> relu = modAgenda::Carnet::decode(ecrits);
    FUZZ_VERIFIE(relu.has_value());
    FUZZ_VERIFIE(relu->encode() == ecrits);
    return 0;
}
