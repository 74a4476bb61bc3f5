#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The French postcode directory: the towns of a postcode, and the names of the départements.
namespace modAgenda {

inline constexpr int CodePostalMaxi = 102000;
inline constexpr int VillesParCode = 26;

// Fills the directory; again and again, with the same content.
void ChargeVilles();

// Town c of postcode n (n read as a number: 01000 is 1000), or for n up to 98 and c = 0 the
// name of département n. Empty where there is none, and outside 1..102000 and 0..25.
QString Villes(int n, int c);

// A postcode as the pages show it: a number with at least five digits ("0####"), anything else as it is.
QString CodePostalAffiche(const QString &texte);

// What leaving a postcode box changes; an empty optional leaves that control as it stands.
struct ResultatCodePostal {
    QString codePostal;                       // the box's new text
    std::optional<QStringList> listeVilles;   // the town box's items
    std::optional<QString> ville;             // the town box's text
    std::optional<QString> departement;       // the département box's text
    bool suite = true; // false when a postcode past the directory was erased: the box is not trimmed
};

// The entry dialog's home and office columns: the town list, the town and the département.
ResultatCodePostal RechercheCodePostalDomicile(const QString &codePostal, const QString &villePrecedente);
ResultatCodePostal RechercheCodePostalBureau(const QString &codePostal);
// The pupil record card: towns only, and a town typed or chosen before is kept when listed.
ResultatCodePostal RechercheCodePostalFiche(const QString &codePostal, const QString &ville);

} // namespace modAgenda
