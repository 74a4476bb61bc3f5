#pragma once
#include <QFont>
#include <QStringList>

// "MS Sans Serif", or where it is missing a sans serif of close widths.
QFont policeMsSansSerif(int points);
