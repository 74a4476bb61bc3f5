#include "platform/ui/validateurcp1252.h"
#include "common/cp1252.h"

#include <algorithm>

QValidator::State ValidateurCp1252::validate(QString &texte, int &) const
{
    if (m_uneLigne && std::any_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return Invalid;
    return Cp1252::peutEtreStocke(texte) ? Acceptable : Invalid;
}
