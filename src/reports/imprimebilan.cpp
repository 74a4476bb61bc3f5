#include "reports/imprimebilan.h"
#include "common/nombres.h"
#include "reports/calculbilan.h"

#include <algorithm>

namespace Bilans {

int coupeLigne2(const QString &l)
{
    const int n = int(l.size());
    if (n < 69)
        return 69;
    auto blancEn = [&](int position) { return position <= n && l.at(position - 1) == u' '; };
    for (int position = 70; position <= 74; ++position)
        if (blancEn(position))
            return position;
    for (int position = 69; position >= 1; --position)
        if (blancEn(position))
            return position;
    // One unbroken word: cut where the line would have been cut.
    return 69;
}

AvisImprime avisImprime(const std::array<QString, 4> &lignes)
{
    AvisImprime a;
    a.imprime = std::any_of(lignes.begin(), lignes.end(), [](const QString &l) { return !l.isEmpty(); });
    if (!a.imprime)
        return a;
    const int n = coupeLigne2(lignes[1]);
    a.ligne14300 = lignes[0] + u' ' + lignes[1].left(n);
    a.ligne14650 = lignes[1].mid(n) + u' ' + lignes[2];
    a.ligne15000 = lignes[3];
    return a;
}

QString phraseTrimestre(int t)
{
    switch (t) {
    case 1: return QStringLiteral("  - Bilan du premier trimestre ");
    case 2: return QStringLiteral("  - Bilan du deuxième trimestre ");
    case 3: return QStringLiteral("  - Bilan du troisième trimestre ");
    default: return QString();
    }
}

int yLigneImprimee(int r)
{
    const int separateurs = r <= 2 ? 0 : r <= 5 ? 1 : r <= 8 ? 2 : r <= 11 ? 3 : r <= 14 ? 4 : r <= 20 ? 5 : 6;
    return 1020 + 400 * (r + separateurs);
}

const QString &titreLigneImprimee(int r)
{
    static const QString Fixes[3] = {QStringLiteral("Les moyennes"), QStringLiteral("Les meilleurs notes"),
                                     QStringLiteral("Les moins bonnes notes")};
    return r < 3 ? Fixes[r] : bulleLigne(r);
}

bool celluleImprimee(int r, const QString &texte)
{
    if (r <= 2)
        return !texte.trimmed().isEmpty();
    return Nombres::valeurEnTete(texte) != 0.0;
}

} // namespace Bilans
