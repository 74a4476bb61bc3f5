/*
 * Checks the two scales typed in the conversion tool and builds the table of quarter-point marks
 * with their equivalents on the second scale.
 */
#include "sheettools/conversionnotes.h"
#include "common/nombres.h"
#include "platform/dialogues.h"

namespace ConversionNotes {

bool caractereAdmis(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'.';
}

bool convertirActif(const QString &s, const QString &t)
{
    return Nombres::estNumerique(s) && Nombres::estNumerique(t) && Nombres::valeurEnTete(s) != 0.0;
}

bool depasseLimite(const QString &texte)
{
    // The decimals count: 1000,9 would give more marks than the table holds.
    const std::optional<double> v = Nombres::valeur(texte);
    return (v ? *v : Nombres::valeurEnTete(texte)) > Limite;
}

bool ControleLimite(Boite boite, const QString &texte)
{
    if (!depasseLimite(texte))
        return true;
    if (boite == Boite::Sur)
        Plateforme::dialogues().message(QStringLiteral("Vous avez taper un trop grand nombre"), Dialogues::OK);
    else
        Plateforme::dialogues().message(
            QStringLiteral("Vous avez choisi une note trop élevée. Cet outil ne fonctionne pas pour des nombres supérieur à 1000"),
            Dialogues::OK, Dialogues::SansIcone, QStringLiteral("Quabrelis- Convertir une note"));
    return false;
}

std::optional<Table> convertit(const QString &s, const QString &t)
{
    if (!convertirActif(s, t) || depasseLimite(s) || depasseLimite(t))
        return std::nullopt;
    const double sur = *Nombres::valeur(s);
    const double vers = *Nombres::valeur(t);
    // This keeps a zero or negative scale from giving a row count.
    if (!(sur > 0.0))
        return std::nullopt;
    // There is one row per quarter point: S = 20 gives 80 rows, 0,25 to 20, and with T = 10 the
    // mark 13 converts to 13 × 10 / 20 = 6,5, rounded to two decimals.
    const int n = int(Nombres::arrondi(4.0 * sur, 0));
    Table r;
    r.enteteConverties = QStringLiteral("Note sur ") + t;
    r.notes.reserve(n);
    r.converties.reserve(n);
    for (int i = 1; i <= n; ++i) {
        const double note = i / 4.0;
        r.notes.append(Nombres::texteCourt(note));
        r.converties.append(Nombres::texteCourt(Nombres::arrondi(vers * note / sur, 2)));
    }
    return r;
}

} // namespace ConversionNotes
