#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

// The print system of a machine without a printer, whatever this one has: the CUPS library is sent
// to a server on a socket of the test's own where nothing listens, and finds no destination. To be
// called before anything in the process touches printing: the library keeps the first server it
// reads for the rest of the process.
inline bool ecarteImprimantes()
{
    static QTemporaryDir dossier;
    if (!dossier.isValid())
        return false;
    return qputenv("CUPS_SERVER", QDir(dossier.path()).filePath(QStringLiteral("cups.sock")).toLocal8Bit());
}
