// The reader of class files of version 1.2 and earlier, and the names it takes from them.
#include "cible.h"
#include "shell/importliste.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    using namespace ImportListe;
    auto table = std::make_unique<TableAncienne>();
    if (litAncienne(octetsDe(donnees, taille), *table) == Lecture::Lue) {
        const std::vector<EleveImporte> eleves = elevesAnciens(*table);
        FUZZ_VERIFIE(eleves.empty() || eleves.size() == 50);
    }
    return 0;
}
