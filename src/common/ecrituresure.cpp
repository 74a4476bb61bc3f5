/*
 * Writes through QSaveFile: only a complete write is committed over the path; otherwise the
 * temporary is discarded and the reason returned.
 */
#include "common/ecrituresure.h"

#include <QSaveFile>

bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    QSaveFile f(chemin);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit())
        return true;
    if (erreur)
        *erreur = f.errorString();
    f.cancelWriting();
    return false;
}
