#include "common/fichiers.h"

#include <algorithm>
#include <array>
#include <climits>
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
// (".quabrelis.1a2b3c4d.Ab12Cd.tmp", the eight hex digits those of the file's name). Its length
// does not follow the name's, so that a name as long as the system takes still has a copy.
// Earlier versions put the whole name in (".quabrelis.6A.not.Ab12Cd.tmp"): what they left is
// recognised too. Only names of exactly these shapes are ever removed.
const QByteArray kPrefixeCopie = QByteArrayLiteral(".quabrelis.");
const QByteArray kSuffixeCopie = QByteArrayLiteral(".tmp");
constexpr int kLettresCopie = 6;
// Links followed at most, as the system itself does before it says ELOOP.
constexpr int kLiensMaximum = 40;

bool estAlphanumerique(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

QString raisonSysteme(int erreur)
{
    return QString::fromLocal8Bit(::strerror(erreur));
}

// The file's mark in its copies' names: FNV-1a of its name's bytes, in eight hex digits.
QByteArray empreinte(const QByteArray &nom)
{
    quint32 h = 2166136261u;
    for (const char c : nom) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return QByteArray::number(h, 16).rightJustified(8, '0');
}

// The beginnings of the copies of the file `nom`: this version's, then the earlier versions'.
std::array<QByteArray, 2> debutsCopies(const QByteArray &nom)
{
    return {kPrefixeCopie + empreinte(nom) + '.', kPrefixeCopie + nom + '.'};
}

// The file that a chain of links ends at, relative links taken from their own folder. A link
// whose target does not exist yet ends there: the save creates that target. False on a loop.
bool suitLiens(QByteArray &chemin)
{
    for (int n = 0;; ++n) {
        char cible[PATH_MAX];
        const ssize_t lu = ::readlink(chemin.constData(), cible, sizeof cible);
        if (lu < 0)
            return true; // not a link, or nothing there: this is the file
        if (n == kLiensMaximum || lu == ssize_t(sizeof cible)) {
            errno = lu == ssize_t(sizeof cible) ? ENAMETOOLONG : ELOOP;
            return false;
        }
        QByteArray suivant(cible, qsizetype(lu));
        if (!suivant.startsWith('/'))
            suivant = chemin.left(chemin.lastIndexOf('/') + 1) + suivant;
        chemin = suivant;
    }
}

// 2147483648 as "2 147 483 648", with no-break spaces, so that a message box never parts a figure.
QString enMilliers(qint64 n)
{
    QString chiffres = QString::number(n);
    for (qsizetype i = chiffres.size() - 3; i > (n < 0 ? 1 : 0); i -= 3)
        chiffres.insert(i, QChar(0x00A0));
    return chiffres;
}

} // namespace

QString RaisonTropGrand(qint64 taille, qint64 maximum)
{
    return QStringLiteral("le fichier est trop grand (%1 octets, pour %2 au plus)").arg(enMilliers(taille), enMilliers(maximum));
}

QString RaisonDeRefus(const QString &chemin, qint64 maximum)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return QString();
    if (!S_ISREG(etat.st_mode))
        return RaisonPasUnFichier;
    return qint64(etat.st_size) > maximum ? RaisonTropGrand(etat.st_size, maximum) : QString();
}

bool EcritureSure(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    const auto refus = [&](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    const auto echec = [&](int code) { return refus(raisonSysteme(code)); };
    // The file that the links end at is the one replaced: the links stay links.
    QByteArray reel = QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
    if (!suitLiens(reel))
        return echec(errno);
    const QFileInfo cible(QFile::decodeName(reel));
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
    if (existe) {
        droits = etat.st_mode & 07777;
        // The rename would replace what writing in place could not touch: the file's own rights
        // decide, even for an administrator, whom they do not stop.
        QString raison;
        if (!S_ISREG(etat.st_mode))
            raison = RaisonPasUnFichier;
        else if ((droits & 0222) == 0)
            raison = RaisonLectureSeule;
        else if (::faccessat(fdDossier, nom.constData(), W_OK, AT_EACCESS) != 0)
            raison = errno == EACCES ? RaisonLectureSeule : raisonSysteme(errno);
        if (!raison.isEmpty()) {
            ::close(fdDossier);
            return refus(raison);
        }
    }

    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray debut = debutsCopies(nom)[0];
    QByteArray copie;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        QByteArray hasard(kLettresCopie, 'x');
        for (char &c : hasard)
            c = lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
        copie = debut + hasard + kSuffixeCopie;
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
    const auto debuts = debutsCopies(QFile::encodeName(cible.fileName()));
    DIR *d = ::opendir(dossier.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        const QByteArrayView trouve(e->d_name);
        for (const QByteArray &debut : debuts) {
            if (trouve.size() != debut.size() + kLettresCopie + kSuffixeCopie.size() || !trouve.startsWith(debut)
                || !trouve.endsWith(kSuffixeCopie))
                continue;
            const QByteArrayView hasard = trouve.sliced(debut.size(), kLettresCopie);
            if (std::all_of(hasard.cbegin(), hasard.cend(), estAlphanumerique)) {
                ::unlinkat(::dirfd(d), e->d_name, 0);
                break;
            }
        }
    }
    ::closedir(d);
}

bool LectureBornee(const QString &chemin, qint64 maximum, QByteArray &octets, QString *erreur)
{
    const auto refus = [&](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    // Opened without waiting, then looked at: a named pipe would wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refus(raisonSysteme(errno));
    struct stat etat {};
    const bool connu = ::fstat(fd, &etat) == 0;
    const int code = errno;
    if (!connu || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return refus(connu ? RaisonPasUnFichier : raisonSysteme(code));
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refus(f.errorString());
    }
    const auto tropGrand = [&](qint64 taille) { return refus(RaisonTropGrand(taille, maximum)); };
    if (f.size() > maximum)
        return tropGrand(f.size());
    // Read by blocks, never more than the maximum and one byte (the file may grow meanwhile), so
    // that memory follows the file and not the bound (the address book's is gigabytes).
    QByteArray lu;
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
