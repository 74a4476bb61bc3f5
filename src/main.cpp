#include "dialogs/ui/frmelevepasnote.h"
#include "platform/ui/affichage.h"
#include "platform/ui/dialoguesqt.h"
#include "printing/ui/imprimantes.h"
#include "shell/ui/finsursignal.h"
#include "shell/ui/frmpresentation.h"
#include "shell/ui/mesuredemarrage.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUABRELIS_SOUS_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUABRELIS_SOUS_ASAN)
// Built under AddressSanitizer, the program's own leak check at its end leaves out the buffer that
// the system's D-Bus library, started by the X platform, keeps to the end: not ours, and it would end
// every normal run on X with status 1. Keyed on that library alone, so that a leak of our own still
// shows. The tests run with their own list (tests/lsan.supp).
extern "C" __attribute__((visibility("default"), used)) const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
// Nor does it list what it left out, as the tests' runs do not.
extern "C" __attribute__((visibility("default"), used)) const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argc, char *argv[])
{
    FinSurSignal::installe();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quabrelis"));
    Affichage::prepareApplication();

    DialoguesQt dialogues;
    Plateforme::installeDialogues(&dialogues);
    ImprimanteSysteme imprimante;
    Plateforme::installeImprimante(&imprimante);

    // Built while the splash shows, so that it is ready when the splash ends.
    mdifrmQuabrelis3 fenetre;
    // Ending a loop that does not run yet does nothing: a signal before it is remembered.
    bool finDemandee = false;
    FinSurSignal::relie(&fenetre, [&finDemandee] {
        finDemandee = true;
        QCoreApplication::exit(0);
    });
    dialogues.fixeParent(&fenetre);
    dialogues.fixeDemandePasNote([&fenetre] { return frmElevePasNote::demande(&fenetre); });
    MesureDemarrage::installe(&fenetre);
    if (MesureDemarrage::mode() == MesureDemarrage::Mode::Principale) {
        fenetre.show();
    } else {
        auto *presentation = new frmPresentation(&fenetre);
        presentation->show();
    }
    const int code = finDemandee ? 0 : app.exec();
    Plateforme::installeImprimante(nullptr);
    Plateforme::installeDialogues(nullptr);
    return code;
}
