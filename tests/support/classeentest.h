#pragma once
// A class opened without windows: scripted boxes, a stand-in for the windows, a program folder of
// its own. Shared by the tests that drive the sheet through its model.
#include "classe/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "sheet/feuillenotes.h"
#include "shell/vieclasse.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

class FenetresTest : public FenetresClasse
{
public:
    QList<int> trimestres;              // answers of the term chooser, 0 = "Annuler"
    int feuillesAffichees = 0, feuillesFermees = 0, fins = 0;
    bool boutons = false;
    int choisitTrimestre() override { return trimestres.isEmpty() ? 0 : trimestres.takeFirst(); }
    void afficheFeuille(FeuilleNotes &) override { ++feuillesAffichees; }
    void fermeFeuille() override { ++feuillesFermees; }
    void boutonsClasse(bool v) override { boutons = v; }
    void quitteProgramme() override { ++fins; }
};

class ClasseEnTest
{
public:
    ClasseEnTest()
    {
        using namespace modQuabrelis3;
        FixeDossierProgramme(dossier.path());
        FixeDateDuJour(QDate(2026, 12, 14));
        CalculeAnneeScolaire();
        CreeDossierClasses();
        Plateforme::installeDialogues(&boites);
        installeFenetres(&fenetres);
        OublieClasse();
    }
    ~ClasseEnTest()
    {
        using namespace modQuabrelis3;
        OublieClasse();
        installeFenetres(nullptr);
        Plateforme::installeDialogues(nullptr);
        FixeDateDuJour(QDate());
    }
    FeuilleNotes &feuille() { return *modQuabrelis3::Feuille(); }

    // Typed into a box, then the box left for the first title, as a teacher would.
    void tape(FeuilleNotes::Controle c, int i, const QString &texte)
    {
        feuille().donneFocus(c, i);
        feuille().saisit(c, i, texte);
        feuille().donneFocus(FeuilleNotes::Controle::Dates, 0);
    }

    QTemporaryDir dossier;
    DialoguesScriptes boites;
    FenetresTest fenetres;
};
