#include "common/fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// A save's temporary copy: hidden, and named so that no teacher would type it
// (".quabrelis.6A.not.Ab12Cd.tmp"). Only names of exactly this shape are ever removed.
const QByteArray kPrefixeCopie = QByteArrayLiteral(".quabrelis.");
const QByteArray kSuffixeCopie = QByteArrayLiteral(".tmp");
constexpr int kLettresCopie = 6;

bool estAlphanumerique(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

QString raisonSysteme(int erreur)
{
    return QString::fromLocal8Bit(::strerror(erreur));
}

} // namespace

bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    const auto echec = [&](int code) {
        if (erreur)
            *erreur = raisonSysteme(code);
        return false;
    };
    // A link is followed, so that the file it names is the one replaced.
    QFileInfo cible(chemin);
    if (cible.isSymLink() && !cible.symLinkTarget().isEmpty())
        cible = QFileInfo(cible.symLinkTarget());
    EffaceCopiesAbandonnees(cible.absoluteFilePath());

    const QByteArray dossier = QFile::encodeName(cible.absolutePath());
    const QByteArray nom = QFile::encodeName(cible.fileName());
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier < 0)
        return echec(errno);
    // The copy takes the old file's rights, or those a new file gets.
    mode_t droits = 0666;
    struct stat etat {};
    const bool existe = ::fstatat(fdDossier, nom.constData(), &etat, 0) == 0;
    if (existe)
        droits = etat.st_mode & 07777;

    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray copie;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        QByteArray hasard(kLettresCopie, 'x');
        for (char &c : hasard)
            c = lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
        copie = kPrefixeCopie + nom + '.' + hasard + kSuffixeCopie;
        fd = ::openat(fdDossier, copie.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        ::close(fdDossier);
        return echec(code);
    }
    // Any failure from here leaves the old file as it was, and no copy beside it.
    const auto abandonne = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        ::unlinkat(fdDossier, copie.constData(), 0);
        ::close(fdDossier);
        return echec(code);
    };
    // The creation mask must not take rights the old file had.
    if (existe && ::fchmod(fd, droits) != 0)
        return abandonne(errno);
    for (qsizetype ecrit = 0; ecrit < octets.size();) {
        const ssize_t n = ::write(fd, octets.constData() + ecrit, size_t(octets.size() - ecrit));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return abandonne(n < 0 ? errno : ENOSPC);
        ecrit += n;
    }
    if (::fsync(fd) != 0)
        return abandonne(errno);
    const int fermeture = ::close(fd);
    fd = -1;
    if (fermeture != 0)
        return abandonne(errno);
    if (::renameat(fdDossier, copie.constData(), fdDossier, nom.constData()) != 0)
        return abandonne(errno);
    ::fsync(fdDossier);
    ::close(fdDossier);
    return true;
}

void EffaceCopiesAbandonnees(const QString &chemin)
{
    // The folder is read with the system's own calls: Qt's listing costs more than the save itself.
    const QFileInfo cible(chemin);
    const QByteArray dossier = QFile::encodeName(cible.absolutePath());
    const QByteArray debut = kPrefixeCopie + QFile::encodeName(cible.fileName()) + '.';
    DIR *d = ::opendir(dossier.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        const QByteArrayView trouve(e->d_name);
        if (trouve.size() != debut.size() + kLettresCopie + kSuffixeCopie.size() || !trouve.startsWith(debut)
            || !trouve.endsWith(kSuffixeCopie))
            continue;
        const QByteArrayView hasard = trouve.sliced(debut.size(), kLettresCopie);
        if (std::all_of(hasard.cbegin(), hasard.cend(), estAlphanumerique))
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
