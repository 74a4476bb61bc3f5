#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QLabel;

// Twips and stored colours to what Qt draws with.
namespace Affichage {
inline constexpr int TwipsParPixel = 15;
int pixels(int twips);
QRect rectangle(int gauche, int haut, int largeur, int hauteur); // in twips
QColor couleur(quint32 bbggrr);

// The windows are laid out in twips for "MS Sans Serif" at 8 points (11 pixels); a font of close
// metrics stands in for it, and what Qt draws itself speaks French whatever the desktop's language.
// Returns false when Qt's French translations could not be loaded.
bool prepareApplication();

// The font given, one pixel smaller at a time down to `minimum` pixels, until the widest of
// `textes` is no wider than `largeur` pixels.
QFont policeQuiTient(QFont police, const QStringList &textes, int largeur, int minimum);

// Fits a label's text to its width by the font's own measurements: the font given, one pixel
// smaller at a time down to 8 pixels, with `marge` pixels left free; a text still too wide is
// aligned left, so that it reads from its start.
void ajusteTexte(QLabel *l, QFont police, Qt::Alignment alignement, int marge = 0);
} // namespace Affichage
