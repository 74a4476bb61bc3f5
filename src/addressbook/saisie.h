#pragma once
#include <QString>

// Typing rules of the correspondent entry dialog; `index` is the text box, field minus one.
namespace modAgenda {

inline constexpr int BoiteNom = 0;
inline constexpr int BoitePrenom = 1;
inline constexpr int BoiteDepartementDomicile = 4;

// Every character typed marks the book modified; the surname and the home département take
// a to z in capitals, nothing else. Returns the character to insert.
int CaractereSaisi(int index, int codeCaractere);

// The right arrow released anywhere goes to the first name while the surname is that short.
bool SautVersPrenom(int codeTouche, QStringView nom);

// A capital initial, the rest in small letters, and a capital after the first "-", " et ", " & ".
QString CapitalisePrenom(const QString &prenom);

// A box that is left loses its leading and trailing spaces, nothing else.
QString SansEspaces(QStringView texte);

} // namespace modAgenda
