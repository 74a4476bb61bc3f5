#pragma once
#include <QList>
#include <QString>

// The texts of the help window: the lines printed into its pages when it is loaded, the page
// titles and the links. Pages 1 to 4 are the help pages, 0 the contact page, 6 the summary.
namespace PagesAide {

inline constexpr int Contact = 0;
inline constexpr int Sommaire = 6;
// The pages in the order their texts are printed, then the summary, which has no text.
inline constexpr int Pages[] = {1, 2, 3, 4, Contact, Sommaire};

enum class Style { Normal, Souligne, GrasSouligne };

struct Ligne {
    QString texte; // empty for a blank line
    Style style = Style::Normal;
    bool operator==(const Ligne &) const = default;
};

// The lines of one page, top to bottom; the leading blank lines leave room for its title.
QList<Ligne> lignes(int page);
// The title label of a page.
QString titre(int page);

// A link label lblRetour(index) and where it sits on its page, in twips.
struct Lien {
    int index;
    int page;
    QString legende;
    int gauche;
    int haut;
};
// The summary's five entries, then the back link at the foot of each other page.
const QList<Lien> &liens();

// The contact page's two web links lblBrimsole(0) and (1), as printed and as captions, and the
// line each ends.
QString adresseContact(int i);
int ligneAdresseContact(int i);

QString titreFenetre();       // "Quabrelis- Aide"
QString legendeRetour();      // "Retour au sommaire"

} // namespace PagesAide
