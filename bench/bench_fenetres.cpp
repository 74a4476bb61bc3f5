// The windows' figures: opening a full class into a shown sheet, saving it, starting the main
// window, the memory the program holds with a full class open (on the real display when DISPLAY is
// set), and the full address book.
#include "support/classetype.h"
#include "support/fichiers.h"
#include "addressbook/carnet.h"
#include "addressbook/ui/frmagenda.h"
#include "classe/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "reports/ui/frmbilans.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "shell/vieclasse.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The sheet's window shown at once, the first term chosen.
class FenetresBanc : public FenetresClasse
{
public:
    // Returns 1, so every open in these benchmarks uses the first term.
    int choisitTrimestre() override { return 1; }
    void afficheFeuille(FeuilleNotes &f) override
    {
        // Assigning the new window destroys the previous one, if any.
        fenetre = std::make_unique<frmNotes>(f);
        fenetre->resize(1200, 800);
        fenetre->show();
        // Runs pending events, so showing and the first paint fall inside the timed open.
        QApplication::processEvents();
    }
    void fermeFeuille() override { fenetre.reset(); }
    void boutonsClasse(bool) override {}
    void quitteProgramme() override {}
    std::unique_ptr<frmNotes> fenetre;
};

// Holds a temporary program folder with one full class saved in it. It installs the scripted
// dialogs and FenetresBanc as the program's windows, and the destructor forgets the class and
// uninstalls both in reverse order.
struct Banc {
    Banc()
    {
        // Set before the classes folder is created and its path is read.
        modQuabrelis3::FixeDossierProgramme(dossier.path());
        modQuabrelis3::CalculeAnneeScolaire();
        modQuabrelis3::CreeDossierClasses();
        chemin = modQuabrelis3::DossierClasses() + QStringLiteral("/complete.not");
        // Saved once here; every open reads this same file.
        FichierClasse::enregistre(chemin, classeComplete());
        Plateforme::installeDialogues(&boites);
        modQuabrelis3::installeFenetres(&fenetres);
    }
    ~Banc()
    {
        modQuabrelis3::OublieClasse();
        modQuabrelis3::installeFenetres(nullptr);
        Plateforme::installeDialogues(nullptr);
    }
    void ouvre()
    {
        // The path is scripted again before each open, as the answer the open command receives.
        boites.repond(chemin);
        modQuabrelis3::CommandeOuvrir();
    }
    // Declared first, so the temporary folder is built before the other members and removed after
    // them.
    QTemporaryDir dossier;
    QString chemin;
    DialoguesScriptes boites;
    FenetresBanc fenetres;
};

void BM_OuvertureClasseComplete(benchmark::State &state)
{
    Banc banc;
    for (auto _ : state) {
        banc.ouvre();
        // Forgetting the class and its pending events stay outside timing, so each iteration times
        // only an open.
        state.PauseTiming();
        modQuabrelis3::OublieClasse();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // One more open after the loop, so the memory counter is read with a full class open.
    banc.ouvre();
    state.counters["memoire_Mo"] = double(memoireResidenteKo()) / 1024.0;
}
BENCHMARK(BM_OuvertureClasseComplete)->Unit(benchmark::kMillisecond);

void BM_EnregistrementClasseComplete(benchmark::State &state)
{
    Banc banc;
    banc.ouvre();
    for (auto _ : state) {
        // Marked modified on every iteration, so each save call has changes to write.
        modQuabrelis3::FeuilleModifiee = true;
        modQuabrelis3::EnregistrerClasse();
    }
}
BENCHMARK(BM_EnregistrementClasseComplete)->Unit(benchmark::kMillisecond);

// The report window over a full class: its whole table computed, then shown.
void BM_OuvertureBilanClasseComplete(benchmark::State &state)
{
    Banc banc;
    banc.ouvre();
    NavigateurBilans::Memoire memoire;
    for (auto _ : state) {
        // A new window is built and destroyed on each iteration, while memoire persists across all
        // of them.
        frmBilans bilans(*modQuabrelis3::Feuille(), memoire);
        bilans.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OuvertureBilanClasseComplete)->Unit(benchmark::kMillisecond);

void BM_DemarrageFenetrePrincipale(benchmark::State &state)
{
    QTemporaryDir dossier;
    modQuabrelis3::FixeDossierProgramme(dossier.path());
    for (auto _ : state) {
        auto fenetre = std::make_unique<mdifrmQuabrelis3>();
        fenetre->show();
        QApplication::processEvents();
        // Destroying the window is kept outside timing; only creation, showing and event
        // processing are measured.
        state.PauseTiming();
        fenetre.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageFenetrePrincipale)->Unit(benchmark::kMillisecond);

// The address book full (1,301 correspondents): opening its window, and closing it with a save.
void BM_CarnetComplet(benchmark::State &state)
{
    QTemporaryDir dossier;
    modQuabrelis3::FixeDossierProgramme(dossier.path());
    DialoguesScriptes boites;
    Plateforme::installeDialogues(&boites);
    modAgenda::ReinitialiseCarnet();
    // Fills the first ChampsSaisis fields of every record with distinct text, such as "Champ 2 de
    // la fiche 7".
    for (int r = 0; r < modAgenda::NombreFiches; ++r)
        for (int f = 0; f < modAgenda::ChampsSaisis; ++f)
            modAgenda::Correspondants[r][size_t(f)] = ValeurStockee::texte(QStringLiteral("Champ %1 de la fiche %2").arg(f).arg(r));
    modAgenda::CarnetModifie = true;
    modAgenda::CreeDossierCorrespondants();
    // Saved once before timing, so the window opens on a stored full book.
    modAgenda::EnregistreCorrespondants();
    // Argument 0 times only the opening; argument 1 also times the close.
    const bool avecEnregistrement = state.range(0) != 0;
    for (auto _ : state) {
        frmAgenda *agenda = frmAgenda::Affiche();
        QApplication::processEvents();
        if (!avecEnregistrement)
            state.PauseTiming();
        agenda->close();
        // Delivers deferred deletions posted by the close, so their objects are destroyed within
        // the same iteration.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!avecEnregistrement)
            state.ResumeTiming();
    }
    state.SetLabel(avecEnregistrement ? "ouverture et fermeture avec enregistrement" : "ouverture");
    Plateforme::installeDialogues(nullptr);
}
BENCHMARK(BM_CarnetComplet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The platform must be chosen before QApplication is built, and QApplication must exist before any
// benchmark creates a widget.
int main(int argc, char **argv)
{
    // Memory is measured on a real display when there is one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
