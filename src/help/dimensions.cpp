/*
 * Clamps help-window sizes and derives the browser's size from the outer window's size.
 */
#include "help/dimensions.h"

#include <algorithm>

namespace DimensionsAide {

QSize contrainteAides(QSize taille, QSize maximum)
{
    // Exceeding the maximum on either side alone returns the whole maximum, so 6000×3000 gives
    // 5500×6640.
    if (taille.width() > maximum.width() || taille.height() > maximum.height())
        return maximum;
    return taille;
}

QSize navigateur(QSize fenetre)
{
    return {std::max(0, fenetre.width() - 100), std::max(0, fenetre.height() - 660)};
}

} // namespace DimensionsAide
