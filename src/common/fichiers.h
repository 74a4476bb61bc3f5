#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file through a temporary file beside it, renamed over it once flushed: a crash or
// a full disk leaves the old file as it was. False, with the system's reason, when it fails.
// Temporary copies that an earlier, killed save left beside the file go first: only names of the
// save's own hidden pattern, never a teacher's copy such as "6A.not.ancien".
bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);

// Removes what killed saves left beside `chemin` (".quabrelis.6A.not.AbC123.tmp"): our own
// temporary copies, and nothing else.
void EffaceCopiesAbandonnees(const QString &chemin);

// Reads a whole file that its layout bounds: a larger one (a film picked by mistake) is refused
// before anything is read, so it costs neither time nor memory. False, with the reason.
bool LectureBornee(const QString &chemin, qint64 maximum, QByteArray &octets, QString *erreur = nullptr);

// The largest a file of `valeurs` stored values can be: each at most a tag, a length and 65 535 bytes.
constexpr qint64 TailleMaximaleValeurs(qint64 valeurs) { return valeurs * (2 + 2 + 65535); }
