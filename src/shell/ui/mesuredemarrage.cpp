/*
 * Measures start-up for the benchmark: an event filter on the whole application waits for a window
 * to be exposed (any window, or only the given main window), then, through a queued call, prints
 * the mode word and the resident memory and ends the event loop with code 0. installe puts in a
 * filter only when mode() finds the variable set.
 */
#include "shell/ui/mesuredemarrage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace MesureDemarrage {

namespace {
// Takes the VmRSS line of /proc/self/status, in kB: "VmRSS:   41236 kB" drops the prefix, trims,
// keeps the first word and gives 41236. Without that file or that line, 0.
long memoireResidenteKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

class Guet : public QObject
{
public:
    Guet(const char *mot, QWidget *attendue) : QObject(qApp), m_mot(mot), m_attendue(attendue) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // m_vu lets this fire once.
        if (!m_vu && evenement->type() == QEvent::Expose && objet->isWindowType()
            && static_cast<QWindow *>(objet)->isExposed()
            && (!m_attendue || static_cast<QWindow *>(objet) == m_attendue->windowHandle())) {
            m_vu = true;
            // Queued: the window paints during its expose, before this runs.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("%s %ld\n", m_mot, memoireResidenteKo());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        // False lets every event go on to its object.
        return false;
    }

private:
    const char *m_mot;
    QPointer<QWidget> m_attendue;
    bool m_vu = false;
};
} // namespace

Mode mode()
{
    const QByteArray m = qgetenv("QUABRELIS_MESURE_DEMARRAGE");
    if (m == "premiere")
        return Mode::Premiere;
    if (m == "principale")
        return Mode::Principale;
    return Mode::Aucune;
}

void installe(QWidget *principale)
{
    switch (mode()) {
    case Mode::Aucune:
        return;
    case Mode::Premiere:
        qApp->installEventFilter(new Guet("premiere", nullptr));
        return;
    case Mode::Principale:
        qApp->installEventFilter(new Guet("principale", principale));
        return;
    }
}

} // namespace MesureDemarrage
