#include "help/ui/pageweb.h"
#include "help/reglagesaide.h"
#include "platform/dialogues.h"
#include "platform/ui/programmemodal.h"

#include <QCoreApplication>
#include <QDir>

namespace PageWeb {

namespace {
QString g_programme;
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

void AfficheModal()
{
    const QString chemin = programme();
    // Only the address chosen when the program was built goes to the other program.
    switch (ProgrammeModal::execute(chemin, {QString::fromUtf8(ReglagesAide::AdresseWeb)})) {
    case ProgrammeModal::Issue::Termine:
        break;
    case ProgrammeModal::Issue::PasLance:
        Plateforme::dialogues().message(
            QStringLiteral("La page web ne peut pas être affichée : le programme %1 est introuvable ou ne peut pas "
                           "démarrer.")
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
