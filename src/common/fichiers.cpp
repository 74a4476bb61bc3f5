#include "common/fichiers.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    EffaceCopiesAbandonnees(chemin);
    QSaveFile f(chemin);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit())
        return true;
    if (erreur)
        *erreur = f.errorString();
    f.cancelWriting();
    return false;
}

void EffaceCopiesAbandonnees(const QString &chemin)
{
    // The save's temporary file is the target's name, a dot and six letters or digits. The
    // folder is read with the system's own calls: Qt's listing costs more than the save itself.
    const QFileInfo cible(chemin);
    const QByteArray dossier = QFile::encodeName(cible.absolutePath());
    const QByteArray nom = QFile::encodeName(cible.fileName()) + '.';
    DIR *d = ::opendir(dossier.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        const QByteArrayView trouve(e->d_name);
        if (trouve.size() != nom.size() + 6 || !trouve.startsWith(nom))
            continue;
        const QByteArrayView fin = trouve.sliced(nom.size());
        if (std::all_of(fin.cbegin(), fin.cend(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            }))
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

bool LectureBornee(const QString &chemin, qint64 maximum, QByteArray &octets, QString *erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    const auto tropGrand = [&](qint64 taille) {
        if (erreur)
            *erreur = QStringLiteral("le fichier fait %1 octets, plus qu'il ne peut en avoir (%2)").arg(taille).arg(maximum);
        return false;
    };
    if (!f.isSequential() && f.size() > maximum)
        return tropGrand(f.size());
    // A pipe or a device tells no size: never more than the maximum and one byte. Read by
    // blocks, so that memory follows the file and not the bound (the address book's is gigabytes).
    QByteArray lu;
    if (!f.isSequential())
        lu.reserve(qsizetype(f.size()));
    while (lu.size() <= maximum) {
        const QByteArray bloc = f.read(qMin<qint64>(qint64(1) << 16, maximum + 1 - lu.size()));
        if (bloc.isEmpty())
            break;
        lu += bloc;
    }
    if (lu.size() > maximum)
        return tropGrand(lu.size());
    octets = std::move(lu);
    return true;
}
