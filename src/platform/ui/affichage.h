#pragma once
#include <QColor>
#include <QRect>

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
} // namespace Affichage
