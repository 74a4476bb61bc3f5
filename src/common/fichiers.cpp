#include "common/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // The save's temporary file is the target's name, a dot and six letters or digits.
    const QFileInfo cible(chemin);
    const QRegularExpression copie(u'^' + QRegularExpression::escape(cible.fileName()) + QStringLiteral(R"(\.[A-Za-z0-9]{6}$)"));
    QDir dossier = cible.absoluteDir();
    const QString modele = cible.fileName() + QStringLiteral(".??????");
    for (const QString &nom : dossier.entryList({modele}, QDir::Files | QDir::Hidden))
        if (copie.match(nom).hasMatch())
            dossier.remove(nom);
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
