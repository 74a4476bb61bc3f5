#include "shell/vieclasse.h"
#include "classe/modquabrelis3.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "platform/dialogues.h"
#include "sheet/calculsnotes.h"
#include "sheet/feuillenotes.h"
#include "classe/fichierclasse.h"
#include "common/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace modQuabrelis3 {

namespace {

FenetresClasse *g_fenetres = nullptr;
std::unique_ptr<FeuilleNotes> g_feuille;
QString g_nomFichierDialogue; // the file dialogs remember the last name chosen

using C = FeuilleNotes::Controle;

Dialogues &boites()
{
    return Plateforme::dialogues();
}

// Without windows (a test that gives none), the class still lives; nothing is shown.
class SansFenetres : public FenetresClasse
{
public:
    int choisitTrimestre() override { return 1; }
    void afficheFeuille(FeuilleNotes &) override {}
    void fermeFeuille() override {}
    void boutonsClasse(bool) override {}
    void quitteProgramme() override {}
};

FenetresClasse &fenetres()
{
    static SansFenetres aucune;
    return g_fenetres ? *g_fenetres : aucune;
}

// The save prompt of a close, a quit or a term switch: false when the command must stop.
bool DemandeEnregistrement()
{
    const QString titre = QStringLiteral("Quabrelis-(") + g_feuille->texte(C::Titre) + u')';
    ReponseEnregistrer = Dialogues::Reponse(boites().message(QuestionEnregistrer, Dialogues::OuiNonAnnuler, Dialogues::SansIcone, titre));
    if (ReponseEnregistrer == Dialogues::Oui) {
        // A save that did not happen keeps the class: it stops like "Annuler".
        if (!EnregistrerClasse()) {
            ReponseEnregistrer = Dialogues::Annuler;
            return false;
        }
        return true;
    }
    return ReponseEnregistrer == Dialogues::Non;
}

void AppliqueImage(const DonneesFichierClasse &d)
{
    Tampon() = d.tampon;
    if (g_feuille)
        g_feuille->grille().fixeArrondis(d.arrondis);
    std::copy(d.verrous.begin(), d.verrous.end(), PartiesVerrouillees.begin());
}

// Reads the class file whole; nothing of it is used when it cannot be read.
bool LitImage(std::unique_ptr<DonneesFichierClasse> &d)
{
    d = std::make_unique<DonneesFichierClasse>();
    if (FichierClasse::charge(CheminFichierClasse, *d))
        return true;
    boites().message(MessageLectureImpossible, Dialogues::OK);
    return false;
}

void MontreFeuille()
{
    fenetres().afficheFeuille(*g_feuille);
    g_feuille->Activation();
    fenetres().boutonsClasse(true);
    boites().pointeurOccupe(false);
}

void FinChangementTrimestre()
{
    g_feuille->RecalculeEtFocusTitres();
}

} // namespace

void installeFenetres(FenetresClasse *f)
{
    g_fenetres = f;
}

FenetresClasse &Fenetres()
{
    return fenetres();
}

FeuilleNotes *Feuille()
{
    return g_feuille.get();
}

void OublieClasse()
{
    fenetres().boutonsClasse(false);
    if (g_feuille) {
        fenetres().fermeFeuille();
        g_feuille.reset();
    }
    ReinitialiseClasse();
}

bool FermerClasse()
{
    Dialogues::Reponse reponse = Dialogues::AucuneReponse;
    if (g_feuille && FeuilleModifiee) {
        if (!DemandeEnregistrement())
            return false;
        reponse = ReponseEnregistrer;
    }
    OublieClasse();
    ReponseEnregistrer = reponse;
    return true;
}

bool OuvrirClasse()
{
    ChoixTrimestreAnnule = false;
    Dialogues::OptionsFichier o;
    o.dossierInitial = DossierClasses();
    o.nomFichier = g_nomFichierDialogue;
    const QString chemin = boites().ouvrirFichier(o);
    if (chemin.isEmpty())
        return false;
    CheminFichierClasse = chemin;
    g_nomFichierDialogue = QFileInfo(chemin).fileName();
    // A pipe, a folder or a file larger than any class: said before the term is asked for.
    if (const QString refus = RaisonDeRefus(chemin, FichierClasse::TailleMaximale); !refus.isEmpty()) {
        boites().message(QStringLiteral("La classe %1 ne peut pas être ouverte : %2").arg(QDir::toNativeSeparators(chemin), refus),
                         Dialogues::OK, Dialogues::Exclamation, QStringLiteral("Quabrelis"));
        return false;
    }
    const QFileInfo info(chemin);
    if (!info.isFile())
        return false;
    if (info.size() == 0) {
        boites().message(QStringLiteral("Il n'y a pas de fichier enregistrer"), Dialogues::OK, Dialogues::Information,
                         QStringLiteral("Quabrelis-  Information"));
        g_nomFichierDialogue.clear();
        return false;
    }
    const int trimestre = fenetres().choisitTrimestre();
    if (trimestre < 1 || trimestre > 3) {
        ChoixTrimestreAnnule = true;
        boites().pointeurOccupe(false);
        return false;
    }
    TrimestreCourant = qint16(trimestre);
    boites().pointeurOccupe(true);
    // A file that cannot be read opens nothing: no half-filled sheet that a save could write back.
    std::unique_ptr<DonneesFichierClasse> image;
    if (!LitImage(image)) {
        boites().pointeurOccupe(false);
        return false;
    }
    // FermerClasse left nothing of the class before, not even the locks the file does not carry.
    g_feuille = std::make_unique<FeuilleNotes>();
    AppliqueImage(*image);
    g_feuille->ChargeClasse();
    MontreFeuille();
    return true;
}

bool CommandeOuvrir()
{
    if (!FermerClasse())
        return false;
    ChargementDepuisFichier = true;
    return OuvrirClasse();
}

bool CommandeNouvelleClasse()
{
    if (!FermerClasse())
        return false;
    boites().pointeurOccupe(true);
    g_feuille = std::make_unique<FeuilleNotes>();
    g_feuille->ChargeClasse();
    MontreFeuille();
    return true;
}

bool EnregistrerClasse()
{
    if (!g_feuille)
        return false;
    const QString chemin = g_feuille->texte(C::CheminFichier);
    if (!chemin.isEmpty())
        CheminEnregistrement = chemin;
    const QString titre = g_feuille->texte(C::Titre);
    if (titre == FeuilleNotes::TitreSansFichier)
        return EnregistrerClasseSous();
    TitreFichierClasse = titre;
    NomClasse = titre.section(u'.', 0, 0);
    return EcritFichierClasse();
}

bool EnregistrerClasseSous()
{
    if (!g_feuille)
        return false;
    Dialogues::OptionsFichier o;
    o.dossierInitial = DossierClasses();
    o.nomFichier = g_nomFichierDialogue;
    o.extension = QStringLiteral("not");
    QString choisi = boites().enregistrerFichier(o);
    if (choisi.isEmpty())
        return false;
    // The class file holds the class's name, taken from the file's: what it cannot hold is left out
    // of both, so the name inside is the name outside.
    const QFileInfo info(choisi);
    const Cp1252::TexteColle nom = Cp1252::nettoieCollage(info.fileName(), true);
    const bool nomChange = nom.texte != info.fileName();
    if (nomChange) {
        QStringList message;
        if (!nom.laisses.isEmpty())
            message << Cp1252::messageCaracteresLaisses(nom.laisses);
        const bool vide = nom.texte.section(u'.', 0, 0).trimmed().isEmpty();
        if (vide)
            message << QStringLiteral("Il ne reste aucun nom : la classe n'est pas enregistrée.");
        if (!message.isEmpty())
            boites().message(message.join(u'\n'), Dialogues::OK, Dialogues::Exclamation, QStringLiteral("Quabrelis"));
        if (vide)
            return false;
        choisi = info.dir().filePath(nom.texte);
    }
    g_nomFichierDialogue = QFileInfo(choisi).fileName();
    // A name typed without ".not", or with characters left out, was not the name the dialog checked.
    const QString cible = choisi.endsWith(QStringLiteral(".not")) ? choisi : choisi + QStringLiteral(".not");
    if ((nomChange || cible != choisi) && QFileInfo::exists(cible)) {
        if (boites().message(QStringLiteral("La classe ") + QFileInfo(cible).fileName()
                                 + QStringLiteral(" existe déjà. Voulez-vous la remplacer ?"),
                             Dialogues::OuiNon, Dialogues::Exclamation, QStringLiteral("Quabrelis"))
            != Dialogues::Oui)
            return false;
    }

    // A save that fails leaves the class where it was.
    const QString ancienChemin = CheminFichierClasse, ancienEnregistrement = CheminEnregistrement;
    const QString ancienTitre = TitreFichierClasse, ancienNom = NomClasse;
    CheminEnregistrement = choisi;
    TitreFichierClasse = QFileInfo(choisi).fileName();
    if (!TitreFichierClasse.endsWith(QStringLiteral(".not"))) {
        CheminEnregistrement += QStringLiteral(".not");
        TitreFichierClasse += QStringLiteral(".not");
    }
    CheminFichierClasse = CheminEnregistrement;
    NomClasse = TitreFichierClasse.section(u'.', 0, 0);
    if (!EcritFichierClasse()) {
        CheminFichierClasse = ancienChemin;
        CheminEnregistrement = ancienEnregistrement;
        TitreFichierClasse = ancienTitre;
        NomClasse = ancienNom;
        return false;
    }
    g_feuille->fixeTexte(C::CheminFichier, 0, CheminEnregistrement);
    return true;
}

bool EcritFichierClasse()
{
    boites().pointeurOccupe(true);
    // The table of the open class as loaded or last saved: the terms not shown keep their own
    // settings, never those of a file that a save as overwrites.
    const TamponClasse avant = Tampon();
    g_feuille->EcritDansTampon(NomClasse);
    DonneesFichierClasse d;
    d.tampon = Tampon();
    d.arrondis = g_feuille->grille().arrondis();
    std::copy_n(PartiesVerrouillees.begin(), FichierClasse::NombreVerrousStockes, d.verrous.begin());
    QString erreur;
    if (!FichierClasse::enregistre(CheminEnregistrement, d, &erreur)) {
        Tampon() = avant;
        boites().pointeurOccupe(false);
        // The reason tells the teacher what to mend: a file made read-only, a folder gone.
        boites().message(erreur.isEmpty() ? MessageEcritureImpossible : MessageEcritureImpossible + QStringLiteral(" : ") + erreur,
                         Dialogues::OK, Dialogues::Critique, QStringLiteral("Quabrelis"));
        return false;
    }
    g_feuille->fixeTexte(C::Trimestre, 0, NomClasse);
    g_feuille->fixeTexte(C::Titre, 0, TitreFichierClasse);
    FeuilleModifiee = false;
    boites().pointeurOccupe(false);
    return true;
}

bool LitFichierClasse()
{
    std::unique_ptr<DonneesFichierClasse> image;
    if (!LitImage(image))
        return false;
    AppliqueImage(*image);
    return true;
}

namespace {
// Before a term switch reloads the sheet: the save prompt when the class is modified, then the
// file of a class that has one, read before anything on the sheet is cleared. False: no switch.
// `resteModifiee` tells what the flag must be once the sheet is shown again.
bool PretPourRechargement(std::unique_ptr<DonneesFichierClasse> &image, bool &resteModifiee)
{
    const bool modifieeAvant = FeuilleModifiee;
    if (FeuilleModifiee) {
        if (!DemandeEnregistrement())
            return false;
        if (ReponseEnregistrer == Dialogues::Non)
            FeuilleModifiee = false;
    }
    resteModifiee = false;
    if (g_feuille->texte(C::Trimestre, 0).isEmpty()) {
        // A class never saved: the term left goes into its image in memory, averages included.
        // "Non" drops nothing here, so the class keeps asking to be saved.
        g_feuille->EcritDansTampon(QString());
        FeuilleModifiee = modifieeAvant;
        resteModifiee = modifieeAvant;
        return true;
    }
    if (LitImage(image))
        return true;
    // Nothing was reloaded: what "Non" was about to drop is still on the sheet.
    FeuilleModifiee = modifieeAvant;
    return false;
}

// The toolbar's and the menu's switches differ only in these.
enum class DepuisLe { Barre, Menu };

void ChangeTrimestre(int trim, DepuisLe origine)
{
    const bool barre = origine == DepuisLe::Barre;
    if (barre) {
        g_feuille->EffaceSurlignage(g_feuille->ligneSurlignee());
        g_feuille->donneFocus(C::Dates, 0);
    }
    std::unique_ptr<DonneesFichierClasse> image;
    bool resteModifiee = false;
    if (!PretPourRechargement(image, resteModifiee))
        return;
    // The toolbar empties every term's averages; the menu keeps the first term's shown.
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p)
        for (int t = barre ? 1 : 2; t <= 3; ++t)
            g_feuille->fixeTexte(FeuilleNotes::moyenneTrimestre(t), p, QString());
    for (int i = 9; i <= 44; ++i)
        g_feuille->fixeTexte(C::BilanTrimestre, i, QString());
    g_feuille->PrepareChangementTrimestre();
    if (!barre)
        boites().pointeurOccupe(true);
    g_feuille->RendTousModifiables();
    TrimestreCourant = qint16(trim);
    g_feuille->AfficheTrimestreCourant();
    if (image)
        AppliqueImage(*image);
    g_feuille->ChargeClasse();
    FinChangementTrimestre();
    FeuilleModifiee = resteModifiee;
    if (!barre)
        boites().pointeurOccupe(false);
}
} // namespace

void AvantChangementTrimestre(int trim)
{
    if (g_feuille)
        ChangeTrimestre(trim, DepuisLe::Barre);
}

void ChangementTrimestreMenu()
{
    if (!g_feuille)
        return;
    const QString reponse = boites().saisie(QStringLiteral("Choisissez un trimestre (1,2 ou 3)"),
                                            QStringLiteral("Quabrelis-  Changement de trimestre"));
    const auto v = Nombres::valeur(reponse);
    if (!v)
        return;
    const double trim = Nombres::arrondi(*v, 0);
    if (trim != 1.0 && trim != 2.0 && trim != 3.0)
        return;
    // Like the toolbar's switch, the menu's offers to save what the reload would drop.
    ChangeTrimestre(int(trim), DepuisLe::Menu);
}

namespace {
// Before the sheet goes, the mark box where a letter was last typed gets its leave processing.
void ValideDerniereLettre()
{
    if (g_feuille)
        g_feuille->notes().QuitteNote(g_feuille->notes().IndexNoteLettre);
}

int g_finsEnCours = 0;
} // namespace

bool FinEnCours()
{
    return g_finsEnCours > 0;
}

MarqueFin::MarqueFin()
{
    ++g_finsEnCours;
}

MarqueFin::~MarqueFin()
{
    --g_finsEnCours;
}

void ProcedureQuitter()
{
    const MarqueFin marque;
    ValideDerniereLettre();
    if (g_feuille && FeuilleModifiee && !DemandeEnregistrement())
        return;
    fenetres().quitteProgramme();
}

bool FermetureParUtilisateur()
{
    ValideDerniereLettre();
    return FermerClasse();
}

} // namespace modQuabrelis3
