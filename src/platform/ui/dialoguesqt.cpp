#include "platform/ui/dialoguesqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
// Around a box: when it closes, the window that was active before gets the activation back if
// nothing has it. A window manager does that; without one the window would still take the keys,
// but Qt's own focus moves (Tab) would go unseen by the sheet.
class RendActivation
{
public:
    // `parent`: the box's parent, for a box that came up while no window had the activation yet, as
    // right after another box closed (a signal's end, held until a box was answered, asks at once).
    explicit RendActivation(QWidget *parent)
        : m_avant(QApplication::activeWindow())
        , m_parent(parent ? parent->window() : nullptr)
    {
    }
    ~RendActivation()
    {
        const QWidget *actif = QApplication::activeWindow();
        if (actif && actif->isVisible())
            return;
        // The box had the keys to be answered: without a window before it, they go to its parent.
        QWidget *rendue = m_avant ? m_avant.data() : m_parent.data();
        if (rendue && rendue->isVisible())
            rendue->activateWindow();
    }
    RendActivation(const RendActivation &) = delete;
    RendActivation &operator=(const RendActivation &) = delete;

private:
    QPointer<QWidget> m_avant;
    QPointer<QWidget> m_parent;
};
} // namespace

int DialoguesQt::message(const QString &texte, int boutons, int icone, const QString &titre)
{
    const RendActivation rend(m_parent);
    QMessageBox box(m_parent);
    box.setWindowTitle(titreOuApplication(titre));
    box.setText(texte);
    switch (icone & 0x70) {
    case Critique: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Bouton {
        const char *texte;
        QMessageBox::ButtonRole role;
        int reponse;
    };
    QList<Bouton> liste;
    switch (boutons & 7) {
    case OKAnnuler: liste = {{"OK", QMessageBox::AcceptRole, ReponseOK}, {"Annuler", QMessageBox::RejectRole, Annuler}}; break;
    case AbandonReessayerIgnorer:
        liste = {{"Abandonner", QMessageBox::RejectRole, Abandon}, {"Réessayer", QMessageBox::AcceptRole, Reessayer},
                 {"Ignorer", QMessageBox::ActionRole, Ignorer}};
        break;
    case OuiNonAnnuler:
        liste = {{"Oui", QMessageBox::YesRole, Oui}, {"Non", QMessageBox::NoRole, Non}, {"Annuler", QMessageBox::RejectRole, Annuler}};
        break;
    case OuiNon: liste = {{"Oui", QMessageBox::YesRole, Oui}, {"Non", QMessageBox::NoRole, Non}}; break;
    case ReessayerAnnuler: liste = {{"Réessayer", QMessageBox::AcceptRole, Reessayer}, {"Annuler", QMessageBox::RejectRole, Annuler}}; break;
    default: liste = {{"OK", QMessageBox::AcceptRole, ReponseOK}}; break;
    }
    QList<QPushButton *> crees;
    for (const Bouton &b : liste)
        crees << box.addButton(QString::fromUtf8(b.texte), b.role);
    // The default button is the first unless the style names the second or third (256, 512).
    const int defaut = (boutons & 0x300) >> 8;
    if (defaut < crees.size())
        box.setDefaultButton(crees[defaut]);
    if ((boutons & 7) == OuiNon)
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.exec();
    for (int i = 0; i < crees.size(); ++i)
        if (box.clickedButton() == crees[i])
            return liste[i].reponse;
    return (boutons & 7) == OK ? ReponseOK : Annuler;
}

QString DialoguesQt::saisie(const QString &invite, const QString &titre, const QString &defaut)
{
    const RendActivation rend(m_parent);
    bool ok = false;
    const QString r = QInputDialog::getText(m_parent, titreOuApplication(titre), invite, QLineEdit::Normal, defaut, &ok);
    return ok ? r : QString();
}

QString DialoguesQt::ouvrirFichier(const OptionsFichier &o)
{
    const QString dossier = o.nomFichier.isEmpty() ? o.dossierInitial : o.dossierInitial + u'/' + o.nomFichier;
    return QFileDialog::getOpenFileName(m_parent, o.titre, dossier, o.filtre);
}

QString DialoguesQt::enregistrerFichier(const OptionsFichier &o)
{
    const QString dossier = o.nomFichier.isEmpty() ? o.dossierInitial : o.dossierInitial + u'/' + o.nomFichier;
    QFileDialog d(m_parent, o.titre, dossier, o.filtre);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The overwrite question must see the name with its extension.
    d.setDefaultSuffix(o.extension);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}

std::optional<QString> DialoguesQt::elevePasNote()
{
    if (!m_pasNote)
        return std::nullopt;
    const RendActivation rend(m_parent);
    return m_pasNote();
}

void DialoguesQt::bip()
{
    QApplication::beep();
}

void DialoguesQt::pointeurOccupe(bool occupe)
{
    // One pointer for the screen, as the windows set it: hourglass, then default, never nested.
    if (occupe && !m_occupe)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!occupe && m_occupe)
        QApplication::restoreOverrideCursor();
    m_occupe = occupe;
}
