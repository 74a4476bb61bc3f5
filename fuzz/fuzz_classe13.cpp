// The reader of class files of version 1.3 for the pupil-list import, and what it takes from them.
#include "cible.h"
#include "shell/importliste.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    using namespace ImportListe;
    auto tampon = std::make_unique<TamponClasse>();
    if (lit13(octetsDe(donnees, taille), *tampon) == Lecture::Lue) {
        const std::vector<EleveImporte> eleves = eleves13(*tampon);
        FUZZ_VERIFIE(eleves.size() <= 50);
    }
    return 0;
}
