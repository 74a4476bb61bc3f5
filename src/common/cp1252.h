#pragma once
#include <QByteArray>
#include <QString>

// Texts are stored in the Windows-1252 code page, one byte a character.
namespace Cp1252 {

// Unicode character of a Windows-1252 byte; the five unassigned bytes map to themselves (C1 controls).
char16_t versUnicode(unsigned char octet);

// Byte of a character, or -1 when Windows-1252 cannot store it.
int versOctet(QChar c);

// True when every character of the text can be stored.
bool peutEtreStocke(QStringView texte);

QString decode(const char *octets, qsizetype taille);
inline QString decode(const QByteArray &octets) { return decode(octets.constData(), octets.size()); }

// Characters that cannot be stored become '?'; callers refuse such texts first with peutEtreStocke.
QByteArray encode(QStringView texte);
void encodeVers(QStringView texte, char *sortie); // texte.size() bytes

} // namespace Cp1252
