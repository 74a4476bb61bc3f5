#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, "<absent>" when it cannot be read; and a file written whole.
inline QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

inline bool ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A file of `taille` bytes that takes no room on disk: it reads as zeros.
inline bool creeFichierCreux(const QString &chemin, qint64 taille)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.resize(taille);
}

// A figure of the process's memory from /proc/self/status ("VmRSS", "VmHWM"), in kilobytes;
// 0 where the system does not say.
inline long memoireKo(const QByteArray &cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray debut = cle + ':';
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith(debut))
            return ligne.mid(debut.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// The peak resident memory so far, and what is resident now.
inline long memoireCreteKo() { return memoireKo("VmHWM"); }
inline long memoireResidenteKo() { return memoireKo("VmRSS"); }

inline constexpr qint64 UnGigaOctet = qint64(1) << 30;
