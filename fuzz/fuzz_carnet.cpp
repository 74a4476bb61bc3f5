// The address book's reader: any bytes are refused or read; what is read writes back to the bytes it
// was read from (the records past the end of a short file as empty ones), reads again to the same
// book, and lists.
#include "addressbook/carnet.h"
#include "cible.h"

#include <QtEndian>
#include <cstring>

namespace {

// The size of the stored value at `i`, as the book writes it (empty or text); 0 when none starts there.
qsizetype tailleValeur(const QByteArray &o, qsizetype i)
{
    if (i + 2 > o.size())
        return 0;
    const quint16 tag = qFromLittleEndian<quint16>(o.constData() + i);
    if (tag == 0)
        return 2;
    if (tag != 8 || i + 4 > o.size())
        return 0;
    return 4 + qFromLittleEndian<quint16>(o.constData() + i + 2);
}

// Value by value, `ecrits` is `lus` while `lus` lasts, then the empty book's: a reader that drops or
// moves a field fails here.
void verifieRelecture(const QByteArray &lus, const QByteArray &ecrits)
{
    static const QByteArray vide = modAgenda::Carnet().encode();
    qsizetype l = 0, e = 0, v = 0;
    for (int n = 0; n < modAgenda::NombreFiches * modAgenda::NombreChamps; ++n) {
        const qsizetype te = tailleValeur(ecrits, e), tv = tailleValeur(vide, v);
        FUZZ_VERIFIE(te > 0 && tv > 0 && e + te <= ecrits.size());
        if (l + 2 <= lus.size()) {
            const qsizetype tl = tailleValeur(lus, l);
            FUZZ_VERIFIE(tl == te && std::memcmp(lus.constData() + l, ecrits.constData() + e, size_t(te)) == 0);
            l += tl;
        } else {
            FUZZ_VERIFIE(tv == te && std::memcmp(vide.constData() + v, ecrits.constData() + e, size_t(te)) == 0);
        }
        e += te;
        v += tv;
    }
    FUZZ_VERIFIE(e == ecrits.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets = octetsDe(donnees, taille);
    const std::optional<modAgenda::Carnet> lu = modAgenda::Carnet::decode(octets);
    if (!lu)
        return 0;
    for (int l = 0; l < modAgenda::NombreLettres; ++l)
        FUZZ_VERIFIE(lu->nombreDansLettre(l) <= modAgenda::PlacesParLettre);
    modAgenda::ListeCorrespondants(*lu);
    const QByteArray ecrits = lu->encode();
    verifieRelecture(octets, ecrits);
    const std::optional<modAgenda::Carnet> relu = modAgenda::Carnet::decode(ecrits);
    FUZZ_VERIFIE(relu.has_value());
    FUZZ_VERIFIE(relu->encode() == ecrits);
    return 0;
}
