/*
 * Builds the dialog that asks what a letter in a mark box means. It has four exclusive radio
 * choices in a QButtonGroup with ids 0 to 3, two labels and a Valider button. choix maps the
 * ticked option to its kChoix text. demande runs the dialog and reads that choice once it has
 * closed, however it was closed.
 */
#include "dialogs/ui/frmelevepasnote.h"
#include "platform/ui/affichage.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
struct Choix {
    const char *libelle;
    const char *texte;
    int gauche, haut, largeur;
};
// Each entry gives the label, the text the mark box receives, and the position and width in twips.
// The last entry's empty text means going back to the mark.
constexpr Choix kChoix[4] = {
    {"L'élève n'aura pas de note à cause de son abscence lors du devoir,", "Abst(e)", 360, 540, 5295},
    {"l'élève n'aura pas de note pour ce devoir mais est excusé(e),", "Excus.", 360, 960, 4935},
    {"l'élève n'aura pas de notes car il s'agit d'un devoir non rendu (D.N.R.)", "D.N.R.", 360, 1320, 5655},
    {"revenir à la feuille de notes pour noter l'élève ?", "", 360, 2040, 4455},
};
} // namespace

frmElevePasNote::frmElevePasNote(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmElevePasNote"));
    setWindowTitle(QStringLiteral("Quabrelis"));
    setFixedSize(Affichage::pixels(6060), Affichage::pixels(2550));
    auto *groupe = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        const Choix &c = kChoix[i];
        auto *o = new QRadioButton(QString::fromUtf8(c.libelle), this);
        o->setObjectName(QStringLiteral("optElevePasNote%1").arg(i));
        // Each option sits 30 twips above the listed top and is 255 twips high.
        o->setGeometry(Affichage::rectangle(c.gauche, c.haut - 30, c.largeur, 255));
        // The group keeps the options exclusive; each id equals its index in kChoix and m_options.
        groupe->addButton(o, i);
        m_options[size_t(i)] = o;
    }
    auto *question = new QLabel(QStringLiteral("Vous avez tapé une lettre à la place d'un chiffre, voulez vous dire que :"), this);
    question->setObjectName(QStringLiteral("lblPasNote0"));
    question->setGeometry(Affichage::rectangle(120, 120, 5175, 255));
    auto *ou = new QLabel(QStringLiteral(" ou voulez vous"), this);
    ou->setObjectName(QStringLiteral("lblPasNote1"));
    ou->setGeometry(Affichage::rectangle(0, 1680, 5175, 255));
    auto *valider = new QPushButton(QStringLiteral("Valider"), this);
    valider->setObjectName(QStringLiteral("cmdPasNote"));
    valider->setGeometry(Affichage::rectangle(4680, 2160, 1215, 375));
    connect(valider, &QPushButton::clicked, this, &frmElevePasNote::valider);
}

// Returns nothing only when no option is ticked, as when the window is closed before any choice.
std::optional<QString> frmElevePasNote::choix() const
{
    for (int i = 0; i < 4; ++i)
        if (m_options[size_t(i)]->isChecked())
            return QString::fromLatin1(kChoix[i].texte);
    return std::nullopt;
}

void frmElevePasNote::valider()
{
    // A no-mark choice stays open for the teacher to close; going back to the mark closes it.
    if (m_options[3]->isChecked())
        accept();
}

std::optional<QString> frmElevePasNote::demande(QWidget *parent)
{
    frmElevePasNote fenetre(parent);
    // The exec result is ignored: the answer is read from the ticked option, even when the window
    // was closed with its close button.
    fenetre.exec();
    return fenetre.choix();
}
