#include "help/ui/frmbrimsole.h"
#include "help/dimensions.h"
#include "help/reglagesaide.h"
#include "platform/ui/affichage.h"
#include "platform/ui/navigateurweb.h"

#include <QMenuBar>
#include <QShortcut>
#include <QVBoxLayout>

frmBrimsole::frmBrimsole(QWidget *parent)
    : frmBrimsole(QString::fromUtf8(ReglagesAide::AdresseWeb), parent)
{
}

frmBrimsole::frmBrimsole(const QString &adresse, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBrimsole"));
    setWindowTitle(QStringLiteral("Morvadelkin - Brimsole"));

    m_menus = new QMenuBar(this);
    QMenu *fichier = m_menus->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("mnuFichier"));
    QAction *fermer = fichier->addAction(QStringLiteral("&Fermer"));
    fermer->setObjectName(QStringLiteral("mnuFermer"));
    connect(fermer, &QAction::triggered, this, &QDialog::close);

    // The browser sits at the client area's corner and takes the size the window's resize gives it.
    m_client = new QWidget(this);
    m_client->setMinimumSize(0, 0);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->setMenuBar(m_menus);
    disposition->addWidget(m_client);
    m_navigateur = new NavigateurWeb(m_client);
    m_navigateur->move(0, 0);

    // Esc closes it wherever the focus is: the page itself takes the keys it is given.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, &QDialog::close);

    resize(Affichage::pixels(9270), Affichage::pixels(5250) + m_menus->sizeHint().height());
    // Load: the page, at every opening; the window does not wait for it.
    m_navigateur->navigue(adresse);
}

void frmBrimsole::resizeEvent(QResizeEvent *evenement)
{
    QDialog::resizeEvent(evenement);
    const QSize cadre = frameGeometry().size() * Affichage::TwipsParPixel;
    const QSize t = DimensionsAide::navigateur(cadre);
    m_navigateur->resize(Affichage::pixels(t.width()), Affichage::pixels(t.height()));
}
