#include "dialogs/ui/frmelevepasnote.h"
#include "platform/ui/affichage.h"
#include "platform/ui/dialoguesqt.h"
#include "printing/ui/imprimantes.h"
#include "shell/ui/frmpresentation.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalFds[2] = {-1, -1};

void surSignal(int)
{
    char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalFds[0], &c, 1);
}

// A session logout or `kill` ends the program through the event loop, like a window close.
void quitteSurSignal(QApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto n = ::read(g_signalFds[1], &c, 1);
        QApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = surSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quabrelis"));
    Affichage::prepareApplication();
    quitteSurSignal(app);

    DialoguesQt dialogues;
    Plateforme::installeDialogues(&dialogues);
    ImprimanteSysteme imprimante;
    Plateforme::installeImprimante(&imprimante);

    // Built while the splash shows, so that it is ready when the splash ends.
    mdifrmQuabrelis3 fenetre;
    dialogues.fixeParent(&fenetre);
    dialogues.fixeDemandePasNote([&fenetre] { return frmElevePasNote::demande(&fenetre); });
    auto *presentation = new frmPresentation(&fenetre);
    presentation->show();
    const int code = app.exec();
    Plateforme::installeImprimante(nullptr);
    Plateforme::installeDialogues(nullptr);
    return code;
}
