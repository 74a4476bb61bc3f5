/*
 * A font of the given point size, with its families tried in the listed order.
 */
#include "platform/polices.h"

QFont policeMsSansSerif(int points)
{
    QFont police;
    police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(points);
    return police;
}
