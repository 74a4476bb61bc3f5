#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file through a temporary file beside it, renamed over it once flushed: a crash or
// a full disk leaves the old file as it was. False, with the system's reason, when it fails.
bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);
