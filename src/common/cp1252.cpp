/*
 * Converts text between QString and single-byte Windows-1252 storage, and filters typed or pasted
 * characters against that code page. Bytes below 0x80 and from 0xA0 up map to the same code point;
 * the 32 bytes from 0x80 to 0x9F go through kPlage80 in both directions. versOctet is the test the
 * other functions build on: peutEtreStocke, encodeVers and peutEtreTape all act on its -1.
 * nettoieCollage applies peutEtreTape to each pasted character.
 */
#include "common/cp1252.h"

#include <QList>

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
    // Code points from U+0080 to U+009F fall through to the table search, so they are storable
    // only where kPlage80 holds them as themselves; a character at index i of the table gives byte
    // 0x80 + i.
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
    // Sized to exactly taille characters up front, since every byte decodes to a single UTF-16
    // unit.
    QString texte(taille, Qt::Uninitialized);
    QChar *d = texte.data();
    for (qsizetype i = 0; i < taille; ++i)
        d[i] = QChar(versUnicode(static_cast<unsigned char>(octets[i])));
    return texte;
}

void encodeVers(QStringView texte, char *d)
{
    // Writes exactly texte.size() bytes, so d must hold at least that many.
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

bool peutEtreTape(char32_t c)
{
    // Controls, DEL, C1 codes and anything beyond the 16-bit plane are refused before the byte
    // test, so C1 codes that versOctet would accept still cannot be typed.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c > 0xFFFF)
        return false;
    return versOctet(QChar(char16_t(c))) >= 0;
}

TexteColle nettoieCollage(QStringView texte, bool uneLigne)
{
    // NFC turns a letter followed by a combining accent into one precomposed character that the
    // code page may hold.
    const QString compose = texte.toString().normalized(QString::NormalizationForm_C);
    TexteColle r;
    QList<char32_t> laisses;
    bool blancEnAttente = false;
    qsizetype i = 0;
    while (i < compose.size()) {
        char32_t c = compose[i].unicode();
        qsizetype longueur = 1;
        // A valid surrogate pair is read as one code point, so it is named once in laisses; an
        // unpaired surrogate stays a single unit.
        if (QChar::isHighSurrogate(c) && i + 1 < compose.size() && compose[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(compose[i], compose[i + 1]);
            longueur = 2;
        }
        i += longueur;
        const bool saut = c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
        if (saut && !uneLigne) {
            // CR LF counts as one break, so Windows line endings do not double the lines.
            if (c == u'\r' && i < compose.size() && compose[i] == u'\n')
                ++i;
            r.texte.append(u'\n');
            continue;
        }
        // In a one-line box the blank waits for the next character that is not a break or tab, so
        // a run such as "\r\n\t" gives one space; a run at the very end gives one after the loop.
        if (saut || c == u'\t') {
            if (uneLigne)
                blancEnAttente = true;
            else
                r.texte.append(u' ');
            continue;
        }
        if (blancEnAttente) {
            r.texte.append(u' ');
            blancEnAttente = false;
        }
        if (peutEtreTape(c)) {
            r.texte.append(QChar(char16_t(c)));
            continue;
        }
        // Invisible ones (controls, format characters) go without a word; the others are named.
        if (QChar::isPrint(c) && !laisses.contains(c))
            laisses.append(c);
    }
    if (blancEnAttente)
        r.texte.append(u' ');
    // Each left-out character appears once, in first-seen order, with single spaces between.
    for (char32_t c : laisses) {
        if (!r.laisses.isEmpty())
            r.laisses.append(u' ');
        r.laisses.append(QString::fromUcs4(&c, 1));
    }
    return r;
}

QString messageCaracteresLaisses(const QString &laisses)
{
    return QStringLiteral("Ces caractères ne peuvent pas être enregistrés et ont été laissés de côté : ") + laisses;
}

} // namespace Cp1252
