#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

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

// While it lives, a writer comes and goes at the named pipe `chemin`, so that code that opens the
// pipe to read (and would wait there for ever) is let go with nothing read: the test fails instead
// of hanging.
class DelivrancePipe
{
public:
    explicit DelivrancePipe(const QString &chemin) : m_chemin(QFile::encodeName(chemin)), m_fil([this] { tourne(); }) {}
    ~DelivrancePipe()
    {
        m_fini = true;
        m_fil.join();
    }

private:
    void tourne()
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_fini && std::chrono::steady_clock::now() < limite) {
            const int fd = ::open(m_chemin.constData(), O_WRONLY | O_NONBLOCK); // succeeds while a reader waits
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const QByteArray m_chemin;
    std::atomic<bool> m_fini = false;
    std::thread m_fil;
};
