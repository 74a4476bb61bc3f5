/*
 * Converts twips to pixels at 15 per pixel, rounding halves away from zero: pixels(255) is 17 and
 * pixels(-20) is -1. couleur takes FondFenetre and FaceBouton from the application palette. Any
 * other value is split into its low three bytes: red, green and blue.
 */
#include "platform/affichage.h"
#include "platform/couleursvb.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace Affichage {

int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsParPixel)));
}

QRect rectangle(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur));
}

QColor couleur(quint32 c)
{
    if (c == CouleursVB::FondFenetre)
        return QGuiApplication::palette().color(QPalette::Base);
    if (c == CouleursVB::FaceBouton)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(CouleursVB::rouge(c), CouleursVB::vert(c), CouleursVB::bleu(c));
}

} // namespace Affichage
