#include "shell/ui/finsursignal.h"
#include "addressbook/ui/frmprogression.h"
#include "platform/ui/programmemodal.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "shell/vieclasse.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace FinSurSignal {

namespace {
int g_fds[2] = {-1, -1};
QPointer<QSocketNotifier> g_notificateur;

std::function<void()> g_fin;
QPointer<QWidget> g_principale;
bool g_enCours = false;
// A signal not yet handled: it waits for the box of ours on screen to be answered.
bool g_retenu = false;
QPointer<QWidget> g_boiteAttendue;

void traite();

void revoit()
{
    if (!g_principale)
        return;
    QTimer::singleShot(0, g_principale, [] {
        if (g_retenu)
            traite();
    });
}

// Our boxes are deleted once answered: a box run in a loop of its own (a message, a prompt, a
// dialog) once its caller has the answer, one shown without (the address book's entry) once it has
// closed. The signal is looked at again after that, never under a caller still handling the answer.
// A box kept once closed (hidden by done or hide) would hold it for ever: its hiding counts too, but
// only once a loop next waits for events. A box run in a loop of its own is hidden within that loop,
// before its caller has the answer; that loop then returns without waiting again.
class GuetBoite : public QObject
{
public:
    explicit GuetBoite(QWidget *boite) : QObject(boite)
    {
        setObjectName(QStringLiteral("guetFinSurSignal"));
        boite->installEventFilter(this);
    }
    ~GuetBoite() override { revoit(); }
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide && !m_attente)
            m_attente = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                disconnect(m_attente);
                m_attente = {};
                revoit();
            });
        return false;
    }

private:
    QMetaObject::Connection m_attente;
};

void attend(QWidget *boite)
{
    if (g_boiteAttendue == boite)
        return;
    g_boiteAttendue = boite;
    if (!boite->findChild<QObject *>(QStringLiteral("guetFinSurSignal"), Qt::FindDirectChildrenOnly))
        new GuetBoite(boite);
}

void traite()
{
    if (!g_principale)
        return;
    // While an end asks (a signal's, "Quitter"'s, the close box's), the answer decides: the signal
    // asked for that end, and a close asked for meanwhile would end the program under the question.
    if (g_enCours || modQuabrelis3::FinEnCours()) {
        g_retenu = false;
        return;
    }
    // The web page window would hold the close: its program is ended first.
    ProgrammeModal::arrete();
    // A message, a prompt, a question or a dialog of ours waits for the teacher: so does the signal,
    // which a second one joins. So it does for the address book's save, which runs events under its
    // progress window: the book would be closed under its own save.
    QWidget *boite = QApplication::activeModalWidget();
    if (!boite)
        boite = frmProgression::enCours();
    if (boite) {
        g_retenu = true;
        attend(boite);
        return;
    }
    g_retenu = false;
    g_enCours = true;
    // As with "Quitter": a box that refuses what it holds keeps the focus, and the program stays open
    // for the teacher to correct it. The signal is spent.
    const bool fermee = mdifrmQuabrelis3::termineSaisie() && g_principale && g_principale->close();
    g_enCours = false;
    if (fermee && g_fin)
        g_fin();
}

void surSignal(int)
{
    const int erreur = errno;
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_fds[0], &c, 1);
    errno = erreur;
}
} // namespace

void installe()
{
    if (g_fds[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        g_fds[0] = g_fds[1] = -1;
        return;
    }
    // The handler never blocks, whatever number of signals comes before the loop reads them.
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_fds[1], F_SETFL, O_NONBLOCK);
    struct sigaction sa {};
    sa.sa_handler = surSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigset_t signaux;
    sigemptyset(&signaux);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Run under nohup, the program was asked to outlive its terminal.
        struct sigaction avant {};
        if (signal == SIGHUP && sigaction(SIGHUP, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &sa, nullptr);
        sigaddset(&signaux, signal);
    }
    // A launcher may hand down these signals blocked: held until now, they are delivered here.
    sigprocmask(SIG_UNBLOCK, &signaux, nullptr);
}

void relie(QWidget *principale, std::function<void()> fin)
{
    if (g_fds[1] < 0)
        return;
    delete g_notificateur;
    g_fin = std::move(fin);
    g_principale = principale;
    g_retenu = false;
    g_boiteAttendue = nullptr;
    // A signal already written waits in the socket: the notifier sees it when events are processed.
    g_notificateur = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, principale);
    QObject::connect(g_notificateur, &QSocketNotifier::activated, principale, [] {
        char tampon[64];
        while (::read(g_fds[1], tampon, sizeof tampon) > 0) {
        }
        traite();
    });
}

} // namespace FinSurSignal
