/*
 * Case changes, blank trimming, name formatting and key comparison, all kept within what
 * Windows-1252 can store. A case change whose result the code page lacks leaves the character
 * unchanged, so texts keep their length and stay storable. Comparison orders storable characters
 * by their byte. MiseEnFormeNom and MiseEnFormePrenom rewrite the text in place and copy it into
 * resultat. Only U+0020 counts as a blank here.
 */
#include "common/objetcaracteres.h"
#include "common/cp1252.h"

namespace ObjetCaracteres {

QString NomNormalise;
QString PrenomNormalise;

namespace {
QChar dansLaPage(QChar origine, char32_t changee)
{
    // Characters outside the 16-bit plane never come out of a single-character case change here.
    if (changee > 0xFFFF)
        return origine;
    const QChar c{char16_t(changee)};
    return Cp1252::versOctet(c) >= 0 ? c : origine;
}

qsizetype blancsEnTete(QStringView texte)
{
    qsizetype n = 0;
    while (n < texte.size() && texte[n] == u' ')
        ++n;
    return n;
}

// Characters without a byte sort after every storable one, offset past 0xFF, and among themselves
// by UTF-16 code.
int codeCle(QChar c)
{
    const int o = Cp1252::versOctet(c);
    return o >= 0 ? o : 0x100 + c.unicode();
}
} // namespace

QChar majuscule(QChar c) { return dansLaPage(c, QChar::toUpper(char32_t(c.unicode()))); }
QChar minuscule(QChar c) { return dansLaPage(c, QChar::toLower(char32_t(c.unicode()))); }

QString majuscules(QStringView texte)
{
    QString r(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        r[i] = majuscule(texte[i]);
    return r;
}

QString minuscules(QStringView texte)
{
    QString r(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        r[i] = minuscule(texte[i]);
    return r;
}

bool estBlanc(QStringView texte)
{
    return blancsEnTete(texte) == texte.size();
}

QStringView sansBlancs(QStringView texte)
{
    texte = texte.mid(blancsEnTete(texte));
    while (!texte.isEmpty() && texte.back() == u' ')
        texte.chop(1);
    return texte;
}

void MiseEnFormeNom(QString &texte, QString &resultat)
{
    // Leading spaces go, trailing ones stay, and the rest is uppercased.
    texte = majuscules(QStringView(texte).mid(blancsEnTete(texte)));
    resultat = texte;
}

void MiseEnFormePrenom(QString &texte, QString &resultat)
{
    const QStringView t = QStringView(texte).mid(blancsEnTete(texte));
    const QString initiale = t.isEmpty() ? QString() : QString(majuscule(t.front()));
    QString reste = minuscules(t.mid(t.isEmpty() ? 0 : 1));
    // After each '-', ' ' or '.' the next character is capitalised unless "et " or "ou " follows;
    // only the first four of each separator are handled. "jean-paul et marie" becomes "Jean-Paul
    // et Marie".
    for (const QChar separateur : {u'-', u' ', u'.'}) {
        qsizetype positions[4];
        int n = 0;
        for (qsizetype q = reste.indexOf(separateur); q >= 0 && n < 4; q = reste.indexOf(separateur, q + 1))
            positions[n++] = q;
        for (int j = 0; j < n; ++j) {
            const qsizetype q = positions[j];
            const QStringView suite = QStringView(reste).mid(q + 1, 3);
            if (suite != u"et " && suite != u"ou " && q + 1 < reste.size())
                reste[q + 1] = majuscule(reste[q + 1]);
        }
    }
    texte = initiale + reste;
    resultat = texte;
}

int compareCles(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = codeCle(a[i]) - codeCle(b[i]);
        if (d != 0)
            return d;
    }
    // With equal characters over the shorter length, the shorter key sorts first; otherwise the
    // result is the code difference, not only its sign.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace ObjetCaracteres
