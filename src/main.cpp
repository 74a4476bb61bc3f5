#include "dialogs/ui/frmelevepasnote.h"
#include "platform/ui/affichage.h"
#include "platform/ui/dialoguesqt.h"
#include "printing/ui/imprimantes.h"
#include "shell/ui/finsursignal.h"
#include "shell/ui/frmpresentation.h"
#include "shell/ui/mesuredemarrage.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>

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
