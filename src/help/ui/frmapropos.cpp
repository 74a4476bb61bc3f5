/*
 * Builds the modal about box and the function that shows it. The constructor gives the dialog a
 * fixed size and stacks a background frame and a picture panel. On these it places the notice
 * label and the web link, then adds a command strip, with a line along its top, that holds the
 * close button. Clicking the link runs the web page program through PageWeb::AfficheModal, and
 * Fermer accepts the dialog. AfficheAPropos tracks the dialog on its stack while exec runs, so a
 * second call during that time only sets the caption again.
 */
#include "help/ui/frmapropos.h"
#include "help/reglagesaide.h"
#include "help/ui/apropos.h"
#include "help/ui/lienetiquette.h"
#include "help/ui/pageweb.h"
#include "platform/couleursvb.h"
#include "platform/ui/affichage.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

// A child widget filled with the colour fond. The colour goes through Affichage::couleur, so a
// system code takes the palette's colour.
QWidget *cadre(QWidget *parent, const char *nom, QRect r, quint32 fond)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(r);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Affichage::couleur(fond));
    w->setPalette(p);
    return w;
}

// The lower strip, with its separator along the top.
class BandeCommande : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Affichage::couleur(CouleursVB::TexteFenetre));
        // autoFillBackground paints the button face before this runs, so the line lies over it.
        // The line reaches x = 808 px and is clipped to the strip.
        p.drawLine(0, 0, Affichage::pixels(12120), 0);
    }
};

} // namespace

frmApropos::frmApropos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmApropos"));
    setModal(true);
    // 444 x 186 px, the same for every caption.
    setFixedSize(Affichage::pixels(6660), Affichage::pixels(2790));
    move(Affichage::pixels(2745), Affichage::pixels(2010));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Affichage::couleur(CouleursVB::FondFenetre));
    setPalette(fond);

    QWidget *frame = cadre(this, "frmeApropos", Affichage::rectangle(0, 0, 7005, 6855), CouleursVB::FondFenetre);
    // The panel starts 8 px above the frame.
    QWidget *image = cadre(frame, "pctAPropos", Affichage::rectangle(0, -120, 7000, 7800), CouleursVB::FondFenetre);

    m_notice = new QLabel(QString::fromUtf8(ReglagesAide::Notice), image);
    m_notice->setObjectName(QStringLiteral("lblCopyright0"));
    m_notice->setFont(policeAide(8.25, true, true));
    m_notice->move(Affichage::pixels(120), Affichage::pixels(250));
    m_notice->adjustSize();

    m_lien = new LienEtiquette(QString::fromUtf8(ReglagesAide::AdresseWeb), 9.75, image);
    m_lien->setObjectName(QStringLiteral("lblCopyright1"));
    m_lien->move(Affichage::pixels(3800), Affichage::pixels(500));
    m_lien->adjustSize();
    connect(m_lien, &LienEtiquette::clique, this, [] { PageWeb::AfficheModal(); });

    auto *commande = new BandeCommande(this);
    commande->setObjectName(QStringLiteral("pctCommande"));
    // Made after the frame, so it lies above it. It starts at x = -1 and y = 49 px.
    commande->setGeometry(Affichage::rectangle(-20, 740, 7000, 2340));
    commande->setAutoFillBackground(true);
    QPalette face = commande->palette();
    face.setColor(QPalette::Window, Affichage::couleur(CouleursVB::FaceBouton));
    commande->setPalette(face);

    m_fermer = new QPushButton(QStringLiteral("Fermer"), commande);
    m_fermer->setObjectName(QStringLiteral("cmdAproposAnnuler"));
    m_fermer->setGeometry(Affichage::rectangle(5640, 1560, 975, 375));
    // Enter presses it as the default button; Esc rejects the dialog, which closes it too.
    m_fermer->setDefault(true);
    // accept ends exec in AfficheAPropos.
    connect(m_fermer, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmApropos::titre()
{
    return QStringLiteral("Quabrelis Version 1.4");
}

void AfficheAPropos(QWidget *parent)
{
    // Points at the dialog on AfficheAPropos's stack only while exec runs, and is cleared when
    // that dialog is destroyed. A call made from inside exec's event loop therefore finds it
    // visible.
    static QPointer<frmApropos> montree;
    if (montree && montree->isVisible()) {
        montree->setWindowTitle(frmApropos::titre());
        return;
    }
    frmApropos boite(parent ? parent->window() : nullptr);
    montree = &boite;
    boite.setWindowTitle(frmApropos::titre());
    boite.exec();
}
