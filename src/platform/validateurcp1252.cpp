/*
 * Accepts a text only when Cp1252 can store all of it.
 */
#include "platform/validateurcp1252.h"
#include "common/cp1252.h"

QValidator::State ValidateurCp1252::validate(QString &texte, int &) const
{
    return Cp1252::peutEtreStocke(texte) ? Acceptable : Invalid;
}
