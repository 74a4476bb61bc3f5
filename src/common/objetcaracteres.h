#pragma once
#include <QString>
#include <QStringView>

// Name helpers shared by the sheet and the record card. Case changes stay within the class
// file's code page, one character at a time, and keys compare on that code page.
namespace ObjetCaracteres {

extern QString NomNormalise;
extern QString PrenomNormalise;

// Surname: leading blanks removed, capitals; resultat receives the same text.
void MiseEnFormeNom(QString &texte, QString &resultat);
// First name: leading blanks removed, capital initial, the rest small, and a capital after the
// first four "-", " " and "." each, unless "et " or "ou " follows; resultat receives the same text.
void MiseEnFormePrenom(QString &texte, QString &resultat);

// A character whose other case the class file cannot store keeps its case ("ß", "µ").
QChar majuscule(QChar c);
QChar minuscule(QChar c);
QString majuscules(QStringView texte);
QString minuscules(QStringView texte);

// Blank: empty or spaces only. Trim: spaces at both ends removed.
bool estBlanc(QStringView texte);
QStringView sansBlancs(QStringView texte);

// Order of two pupil keys (surname then first name, as they stand): character codes of the
// code page, no folding; a key that begins a longer one comes first. <0, 0 or >0.
int compareCles(QStringView a, QStringView b);

} // namespace ObjetCaracteres
