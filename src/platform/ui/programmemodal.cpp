#include "platform/ui/programmemodal.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ProgrammeModal {

namespace {

// The program being waited for, and whether this program ended it.
struct Attente {
    QProcess *processus = nullptr;
    bool arretee = false;
};
Attente *g_attente = nullptr;

const char *const kAccessible = "quabrelisAccessiblePendantAttente";

bool accessible(const QAction *a)
{
    return a && (a->menu() || a->property(kAccessible).toBool());
}

// The way to an item left at hand: the pointer opens and moves through our menus, the arrows and
// Esc move in an open menu and on the menu bar, and a choice goes through only for such an item or a
// sub-menu.
bool versUnItemAccessible(QObject *cible, QEvent *e)
{
    const auto *barre = qobject_cast<QMenuBar *>(cible);
    const auto *menu = qobject_cast<QMenu *>(cible);
    if (!barre && !menu)
        return false;
    switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseButtonRelease: {
        const QPoint ou = static_cast<QMouseEvent *>(e)->position().toPoint();
        const QAction *a = barre ? barre->actionAt(ou) : menu->actionAt(ou);
        return !a || accessible(a);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // In an open menu, or on the bar that Esc left its menu for.
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return accessible(barre ? barre->activeAction() : menu->activeAction());
        default:
            return false;
        }
    default:
        return false;
    }
}

// A person's input comes first to a window, which hands it to the widget under the pointer, or to
// the open menu while there is one: only then is it known whether it is for our menus. A window lets
// through what it would hand to our menus, and the widget's own event is checked as any other.
bool versLesMenus(QObject *cible, QEvent *e, const QWidget *fenetre)
{
    if (!cible->isWindowType())
        return false;
    // The pointer and the keys all go to the open menu, a click elsewhere closing it.
    if (QApplication::activePopupWidget())
        return true;
    // Esc in a menu leaves the keys to the menu bar, as without the other window.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        return qobject_cast<QMenuBar *>(fenetre->focusWidget());
    // Hover, press and release on the menu bar, as given: the widget under the pointer may take the
    // focus before any filter sees its event, so no other is handed anything.
    const QPoint ou = static_cast<QMouseEvent *>(e)->position().toPoint();
    return qobject_cast<QMenuBar *>(fenetre->childAt(ou));
}

bool enMarche()
{
    return g_attente && g_attente->processus->state() != QProcess::NotRunning;
}

void termine(QProcess &processus)
{
    // Our window programs close when their input does; anything else is asked by a signal, and
    // one that does not listen is killed.
    processus.closeWriteChannel();
    processus.terminate();
    if (!processus.waitForFinished(DelaiArret)) {
        processus.kill();
        processus.waitForFinished(DelaiArret);
    }
}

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
        // Once the other program has ended, nothing is held back while the wait unwinds.
        if (!enMarche())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!bloquee(cible))
                return false;
            if (versLesMenus(cible, e, ancienneFenetre(cible)) || versUnItemAccessible(cible, e))
                return false;
            if (e->type() == QEvent::MouseButtonPress)
                quitteLaBarre(ancienneFenetre(cible));
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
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
        case QEvent::Close: {
            const QWidget *fenetre = e->spontaneous() ? ancienneFenetre(cible) : nullptr;
            // A menu closes through its window, as a close box would: refused, a submenu stayed on
            // screen holding the pointer and the keys.
            if (!fenetre || fenetre->windowType() == Qt::Popup)
                return false;
            // A main window's close box, a logout, a signal: the program's own close must go on,
            // with its questions about unsaved work, so the other window goes first.
            if (!fenetre->parentWidget()) {
                arrete();
                return false;
            }
            e->ignore();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The menu bar that Esc left with the keys lets them go at a click elsewhere, as it would when
    // the clicked widget took the focus.
    static void quitteLaBarre(QWidget *fenetre)
    {
        auto *barre = fenetre ? qobject_cast<QMenuBar *>(fenetre->focusWidget()) : nullptr;
        if (!barre)
            return;
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(barre, &echap);
    }

    bool ancienne(const QWidget *fenetre) const
    {
        for (const QPointer<QWidget> &w : m_fenetres)
            if (w == fenetre)
                return true;
        return false;
    }

    // The window of ours already open that the event is for, or nullptr.
    QWidget *ancienneFenetre(QObject *cible) const
    {
        if (cible->isWidgetType()) {
            QWidget *fenetre = static_cast<QWidget *>(cible)->window();
            return ancienne(fenetre) ? fenetre : nullptr;
        }
        if (cible->isWindowType())
            for (const QPointer<QWidget> &w : m_fenetres)
                if (w && w->windowHandle() == cible)
                    return w;
        return nullptr;
    }

    bool bloquee(QObject *cible) const
    {
        if (cible->isWidgetType() || cible->isWindowType())
            return ancienneFenetre(cible);
        // Shortcuts and actions: they belong to the window the keys go to.
        const QWidget *active = QApplication::activeWindow();
        return !active || ancienne(active);
    }

    QList<QPointer<QWidget>> m_fenetres;
};

} // namespace

Issue execute(const QString &programme, const QStringList &arguments, int delaiFenetre)
{
    QProcess processus;
    // Its messages go where ours go, rather than into a buffer nobody reads; its standard output
    // only says that its window is shown.
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.start(programme, arguments);
    if (!processus.waitForStarted())
        return Issue::PasLance;

    // A program that never shows its window would hold this one with nothing said.
    QTimer delai;
    delai.setSingleShot(true);
    bool sansFenetre = false;
    QObject::connect(&processus, &QProcess::readyReadStandardOutput, &delai, [&processus, &delai] {
        processus.readAllStandardOutput();
        delai.stop();
    });
    QObject::connect(&delai, &QTimer::timeout, &delai, [&sansFenetre] {
        sansFenetre = true;
        arrete();
    });

    Attente attente{&processus};
    QEventLoop boucle;
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    {
        BloqueSaisie bloque;
        g_attente = &attente;
        if (processus.state() == QProcess::Running) {
            delai.start(delaiFenetre);
            boucle.exec();
        }
        delai.stop();
        g_attente = nullptr;
    }
    if (processus.state() != QProcess::NotRunning) {
        // This program is quitting: the other window closes with it.
        termine(processus);
        return Issue::Termine;
    }
    if (sansFenetre)
        return Issue::SansFenetre;
    if (attente.arretee)
        return Issue::Termine;
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        return Issue::Echec;
    return Issue::Termine;
}

QProcess *enCours()
{
    return g_attente ? g_attente->processus : nullptr;
}

void laisseAccessible(QAction *action)
{
    action->setProperty(kAccessible, true);
}

void arrete()
{
    if (!enMarche())
        return;
    g_attente->arretee = true;
    termine(*g_attente->processus);
}

} // namespace ProgrammeModal
