#pragma once
#include "addressbook/carnet.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// What the address-book window draws, as lists of drawings in twips: the strips of a letter page,
// the header, the letter tabs and the full list. The window only paints them.
namespace modAgenda {

// One drawing on a picture, from its top-left corner.
struct Trace {
    enum Genre { Texte, Ligne, Rectangle, Cercle };
    Genre genre = Texte;
    QPoint de;         // a text's top-left corner, a line's start, a rectangle's corner, a circle's centre
    QPoint a;          // a line's end, a rectangle's opposite corner; a circle's radius in x
    QString texte;
    bool gras = false;
    int points = 0;                // 0: the picture's own font size
    quint32 couleur = 0x80000008;  // &H00BBGGRR, or the window-text colour
    bool operator==(const Trace &) const = default;
};
using Traces = QList<Trace>;

// The page on show, the tab drawn as selected, and the strip last pressed (0 to 49).
extern qint16 LettreCourante;
extern qint16 LettreOngletSelectionne;
extern qint16 EmplacementSelectionne;

inline constexpr int LargeurBande = 8415;
inline constexpr int HauteurBande = 450;
inline constexpr int PasDesBandes = 465; // a strip every 465 twips, the container's black between
inline constexpr int NombreBandes = 51;  // the last one shows no slot

// The colour of a letter's tab, which is its page's colour.
quint32 CouleurLettre(int lettre);

// The two vertical rules that part a strip's columns.
Traces ReglesBande();

// The home view ("Dom.") or the office view ("Bur.") of a strip.
enum class Vue { Domicile, Bureau };
QString LibelleVue(Vue vue);

// The texts of one record on its strip of the page of `lettre`.
Traces TextesBande(const FicheCorrespondant &fiche, int lettre, Vue vue);

// The header's envelope and telephone.
Traces DessinEntete();

// A letter tab: " A" plain, or "A" bold red when the pointer is over it.
Traces TexteOnglet(int lettre, bool survol);

// The full list for a font `hauteurLigne` twips high; `hauteur` gets where its last line ends.
inline constexpr int XTelephoneListe = 6500;
Traces DessinListe(const Carnet &carnet, int hauteurLigne, int *hauteur = nullptr);

// The outer size the window keeps (twips): at most 9030 wide, and 7290 high once above 6590.
// `decor` is the height of the frame, title bar and menu bar: where they take more than 675, the
// tall window grows by the difference, so that its client area still shows the tab of Z.
inline constexpr int HauteurClienteHaute = 7290 - 675;
QSize TailleAdmise(QSize taille, int decor = 0);

} // namespace modAgenda
