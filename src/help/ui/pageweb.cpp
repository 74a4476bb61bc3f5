/*
 * Runs the separate web page program and reports how it ended. programme gives the path set by
 * fixeProgramme, or NomProgramme beside the running executable when none was set. The window wait,
 * g_delaiFenetre, is handed to ProgrammeModal::execute. AfficheModal blocks in execute and shows a
 * message box for every outcome other than Termine.
 */
#include "help/ui/pageweb.h"
#include "help/reglagesaide.h"
#include "platform/dialogues.h"
#include "platform/ui/programmemodal.h"

#include <QCoreApplication>
#include <QDir>

namespace PageWeb {

namespace {
QString g_programme;
int g_delaiFenetre = ProgrammeModal::DelaiFenetre;
}

QString programme()
{
    if (!g_programme.isEmpty())
        return g_programme;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(NomProgramme));
}

void fixeProgramme(const QString &chemin)
{
    g_programme = chemin;
}

void fixeDelaiFenetre(int millisecondes)
{
    // Zero or a negative value brings back ProgrammeModal::DelaiFenetre.
    g_delaiFenetre = millisecondes > 0 ? millisecondes : ProgrammeModal::DelaiFenetre;
}

void AfficheModal()
{
    // Taken once, so the message names the same path that was run.
    const QString chemin = programme();
    // Only the address chosen when the program was built goes to the other program.
    switch (ProgrammeModal::execute(chemin, {QString::fromUtf8(ReglagesAide::AdresseWeb)}, g_delaiFenetre)) {
    case ProgrammeModal::Issue::Termine:
        break;
    case ProgrammeModal::Issue::PasLance:
        Plateforme::dialogues().message(
            QStringLiteral("La page web ne peut pas être affichée : le programme %1 est introuvable ou ne peut pas "
                           "démarrer.")
                .arg(QDir::toNativeSeparators(chemin)),
            Dialogues::OK, Dialogues::Exclamation);
        break;
    case ProgrammeModal::Issue::SansFenetre:
        Plateforme::dialogues().message(
            QStringLiteral("La page web ne peut pas être affichée : le programme %1 ne répond pas.")
                .arg(QDir::toNativeSeparators(chemin)),
            Dialogues::OK, Dialogues::Exclamation);
        break;
    case ProgrammeModal::Issue::Echec:
        Plateforme::dialogues().message(QStringLiteral("La fenêtre de la page web s'est fermée sur une erreur."),
                                        Dialogues::OK, Dialogues::Exclamation);
        break;
    }
}

} // namespace PageWeb
