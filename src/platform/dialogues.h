#pragma once
#include <QString>
#include <optional>

// Message and input boxes, file dialogs, the beep and the busy pointer: the windows ask through
// this, so the rules run the same under a test script as in front of a teacher.
class Dialogues
{
public:
    // Buttons and icons add up as in a message-box style; answers are the button codes.
    enum Boutons { OK = 0, OKAnnuler = 1, AbandonReessayerIgnorer = 2, OuiNonAnnuler = 3, OuiNon = 4, ReessayerAnnuler = 5 };
    enum Icone { SansIcone = 0, Critique = 16, Question = 32, Exclamation = 48, Information = 64 };
    enum Reponse { AucuneReponse = 0, ReponseOK = 1, Annuler = 2, Abandon = 3, Reessayer = 4, Ignorer = 5, Oui = 6, Non = 7 };

    struct OptionsFichier {
        QString titre;
        QString dossierInitial;
        QString nomFichier;
        QString filtre; // "Fichiers Quabrelis (*.not)"
        QString extension; // added to a name typed without it, before the overwrite question
    };

    virtual ~Dialogues() = default;

    // An empty title shows the application's title.
    virtual int message(const QString &texte, int boutons = OK, int icone = SansIcone, const QString &titre = {}) = 0;
    // A cancelled box answers like an empty one.
    virtual QString saisie(const QString &invite, const QString &titre = {}, const QString &defaut = {}) = 0;
    // The chosen path, or "" when cancelled.
    virtual QString ouvrirFichier(const OptionsFichier &options) = 0;
    virtual QString enregistrerFichier(const OptionsFichier &options) = 0;
    // The not-graded prompt of a mark box, modal: the text to write into the box ("Abst(e)",
    // "Excus."...), or nothing when it was closed without a choice.
    virtual std::optional<QString> elevePasNote() = 0;
    virtual void bip() = 0;
    virtual void pointeurOccupe(bool occupe) = 0;

    static constexpr const char *TitreApplication = "Quabrelis 1.4";
    static QString titreOuApplication(const QString &titre);
};

namespace Plateforme {
// The services in use; the program installs the real ones, a test its script.
Dialogues &dialogues();
void installeDialogues(Dialogues *d);
} // namespace Plateforme
