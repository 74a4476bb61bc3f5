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

// The one rule for text typed or pasted into a box that writes to a file.
// A typed character is taken only when the file can hold it and it is no control character.
bool peutEtreTape(char32_t c);

struct TexteColle {
    QString texte;   // what goes into the box
    QString laisses; // the characters left out, each once, in their order, blank-separated
};
// A paste: in a one-line box each run of tabs and line breaks becomes one blank; a multi-line box
// keeps its line breaks ("\n") and turns tabs into blanks. Other control characters and what the
// file cannot hold are left out; nothing becomes another character. Composed accents are joined
// first, so a decomposed "é" is kept.
TexteColle nettoieCollage(QStringView texte, bool uneLigne);

// The message naming the characters left out.
QString messageCaracteresLaisses(const QString &laisses);

} // namespace Cp1252
