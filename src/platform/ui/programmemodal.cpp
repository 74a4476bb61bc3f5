#include "platform/ui/programmemodal.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <QWindow>

namespace ProgrammeModal {

namespace {

QProcess *g_enCours = nullptr;

// What a person does to this program's windows is dropped while the other program's window is
// up, as Qt does for the windows behind a modal one. A window opened meanwhile (a question asked
// at a logout) is above it and takes input; timers, painting and programmatic closes go through.
class BloqueSaisie : public QObject
{
public:
    BloqueSaisie()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            m_fenetres.append(w);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BloqueSaisie() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return bloquee(cible);
        case QEvent::ShortcutOverride:
            // Accepted here, so that no shortcut or menu accelerator of ours fires either.
            if (!bloquee(cible))
                return false;
            e->accept();
            return true;
        case QEvent::Close:
            if (!e->spontaneous() || !bloquee(cible))
                return false;
            e->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    bool ancienne(const QWidget *fenetre) const
    {
        for (const QPointer<QWidget> &w : m_fenetres)
            if (w == fenetre)
                return true;
        return false;
    }

    bool bloquee(QObject *cible) const
    {
        if (cible->isWidgetType())
            return ancienne(static_cast<QWidget *>(cible)->window());
        if (cible->isWindowType()) {
            for (const QPointer<QWidget> &w : m_fenetres)
                if (w && w->windowHandle() == cible)
                    return true;
            return false;
        }
        // Shortcuts and actions: they belong to the window the keys go to.
        const QWidget *active = QApplication::activeWindow();
        return !active || ancienne(active);
    }

    QList<QPointer<QWidget>> m_fenetres;
};

} // namespace

Issue execute(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    // Its messages go where ours go, rather than into a buffer nobody reads.
    processus.setProcessChannelMode(QProcess::ForwardedChannels);
    processus.start(programme, arguments);
    if (!processus.waitForStarted())
        return Issue::PasLance;

    QEventLoop boucle;
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    {
        BloqueSaisie bloque;
        g_enCours = &processus;
        if (processus.state() == QProcess::Running)
            boucle.exec();
        g_enCours = nullptr;
    }
    if (processus.state() != QProcess::NotRunning) {
        // This program is quitting: the other window closes with it.
        processus.closeWriteChannel();
        if (!processus.waitForFinished(5000)) {
            processus.kill();
            processus.waitForFinished();
        }
        return Issue::Termine;
    }
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        return Issue::Echec;
    return Issue::Termine;
}

QProcess *enCours()
{
    return g_enCours;
}

} // namespace ProgrammeModal
