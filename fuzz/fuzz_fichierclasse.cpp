// The class file's reader: any bytes are refused or read; what is read writes back to the bytes it
// was read from, and reads again to the same class.
#include "cible.h"
#include "classe/fichierclasse.h"

#include <QtEndian>
#include <cstring>
#include <memory>

namespace {

quint16 mot(const QByteArray &o, qsizetype i)
{
    return qFromLittleEndian<quint16>(o.constData() + i);
}

bool memes(const QByteArray &a, const QByteArray &b, qsizetype i, qsizetype n)
{
    return std::memcmp(a.constData() + i, b.constData() + i, size_t(n)) == 0;
}

// `ecrits`, the write of what `lus` read, is `lus` up to its end, byte for byte: a reader that drops
// or moves a value fails here. A true boolean is any non-zero word in a file and -1 in a write,
// the one thing the format does not keep.
void verifieRelecture(const QByteArray &lus, const QByteArray &ecrits)
{
    FUZZ_VERIFIE(ecrits.size() <= lus.size());
    qsizetype i = 0;
    for (int n = 0; n < TamponClasse::Taille * TamponClasse::Taille; ++n) {
        FUZZ_VERIFIE(i + 2 <= ecrits.size());
        const quint16 tag = mot(ecrits, i);
        qsizetype taille = 2;
        switch (tag) {
        case 0: break;
        case 2: case 11: taille = 4; break;
        case 4: taille = 6; break;
        case 8: taille = 4 + mot(ecrits, i + 2); break;
        default: FUZZ_VERIFIE(false && "étiquette écrite inconnue");
        }
        FUZZ_VERIFIE(i + taille <= ecrits.size());
        if (tag == 11) {
            FUZZ_VERIFIE(memes(lus, ecrits, i, 2));
            FUZZ_VERIFIE((mot(lus, i + 2) != 0) == (mot(ecrits, i + 2) != 0));
        } else {
            FUZZ_VERIFIE(memes(lus, ecrits, i, taille));
        }
        i += taille;
    }
    FUZZ_VERIFIE(ecrits.size() - i == 2 * (450 + FichierClasse::NombreVerrousStockes));
    FUZZ_VERIFIE(memes(lus, ecrits, i, ecrits.size() - i));
}

} // namespace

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
    verifieRelecture(octets, ecrits);
    auto relu = std::make_unique<DonneesFichierClasse>();
    FUZZ_VERIFIE(FichierClasse::decode(ecrits, *relu));
    FUZZ_VERIFIE(FichierClasse::encode(*relu) == ecrits);
    return 0;
}
