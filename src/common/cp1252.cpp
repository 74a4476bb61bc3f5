#include "common/cp1252.h"

namespace {
// 0x80..0x9F; the rest of the page is Latin-1.
constexpr char16_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

namespace Cp1252 {

char16_t versUnicode(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F)
        return kPlage80[octet - 0x80];
    return octet;
}

int versOctet(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kPlage80[i] == u)
            return 0x80 + i;
    return -1;
}

bool peutEtreStocke(QStringView texte)
{
    for (QChar c : texte)
        if (versOctet(c) < 0)
            return false;
    return true;
}

QString decode(const char *octets, qsizetype taille)
{
    QString texte(taille, Qt::Uninitialized);
    QChar *d = texte.data();
    for (qsizetype i = 0; i < taille; ++i)
        d[i] = QChar(versUnicode(static_cast<unsigned char>(octets[i])));
    return texte;
}

void encodeVers(QStringView texte, char *d)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = versOctet(texte[i]);
        d[i] = static_cast<char>(o < 0 ? '?' : o);
    }
}

QByteArray encode(QStringView texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    encodeVers(texte, octets.data());
    return octets;
}

} // namespace Cp1252
