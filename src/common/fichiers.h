#pragma once
#include <QByteArray>
#include <QString>

// Why a path is neither read nor written: something other than a plain file stands there.
inline const QString RaisonPasUnFichier = QStringLiteral("ce n'est pas un fichier");
// Why a save leaves a file alone whose rights forbid writing it (as "chmod 444" leaves it).
inline const QString RaisonLectureSeule = QStringLiteral("il est en lecture seule (ses droits ne permettent pas de le modifier)");

// Why a file larger than its layout allows is not read: "le fichier est trop grand (2 147 483 648
// octets, pour 378 554 250 au plus)", the figures grouped by thousands. It names the file, since it
// follows "La classe … ne peut pas être ouverte :" as well as "Le carnet d'adresses …".
QString RaisonTropGrand(qint64 taille, qint64 maximum);

// Why `chemin` cannot be the file its reader takes, told before anything is opened or asked: a
// folder, a named pipe or a device stands there, links followed (RaisonPasUnFichier: such a path is
// never opened, since opening a pipe waits for a writer that never comes), or it is larger than
// `maximum`. Empty when it may be read, and when nothing stands there.
QString RaisonDeRefus(const QString &chemin, qint64 maximum);

// Writes a whole file through a temporary file beside it, renamed over it once flushed: a crash or
// a full disk leaves the old file as it was. Links are followed to the file they end at. A file
// whose rights forbid writing, or that is not a plain file, is left as it is. False, with the
// reason, when it fails. Temporary copies that an earlier, killed save left beside the file go
// first: only names of the save's own hidden pattern, never a teacher's copy such as "6A.not.ancien".
bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);

// Removes what killed saves left beside `chemin` (".quabrelis.1a2b3c4d.AbC123.tmp", or
// ".quabrelis.6A.not.AbC123.tmp" from earlier versions): our own temporary copies, and nothing else.
void EffaceCopiesAbandonnees(const QString &chemin);

// Reads a whole file that its layout bounds: a larger one (a film picked by mistake) is refused
// before anything is read, so it costs neither time nor memory; so is anything but a plain file.
// False, with the reason.
bool LectureBornee(const QString &chemin, qint64 maximum, QByteArray &octets, QString *erreur = nullptr);

// The largest a file of `valeurs` stored values can be: each at most a tag, a length and 65 535 bytes.
constexpr qint64 TailleMaximaleValeurs(qint64 valeurs) { return valeurs * (2 + 2 + 65535); }
