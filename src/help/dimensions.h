#pragma once
#include <QSize>

// Sizes the help windows keep, in twips (or any one unit, for the clamp).
namespace DimensionsAide {

inline constexpr QSize MaximumAides{5500, 6640};

// The help window dragged wider or higher than the maximum takes the whole maximum.
QSize contrainteAides(QSize taille, QSize maximum = MaximumAides);

// The web page window's browser: the window's outer size less 100 wide and 660 high,
// never below 0, so that a small or minimised window keeps working.
QSize navigateur(QSize fenetre);

} // namespace DimensionsAide
