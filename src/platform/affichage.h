#pragma once
#include <QColor>
#include <QRect>

// Twips and stored colours to what Qt draws with.
namespace Affichage {
inline constexpr int TwipsParPixel = 15;
int pixels(int twips);
QRect rectangle(int gauche, int haut, int largeur, int hauteur); // in twips
QColor couleur(quint32 bbggrr);
} // namespace Affichage
