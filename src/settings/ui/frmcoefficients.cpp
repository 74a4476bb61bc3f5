/*
 * Builds one dialog that serves either as the coefficient editor or as the lock dialog. Every user
 * action goes to the state object the constructor made, and rafraichit then copies that state back
 * into the widgets. The constructor creates the widgets of both modes and hides those of the other
 * mode, or leaves them below the fixed client area. montreCoefficient and montreVerrouillage each
 * run a fresh modal dialog, and reject decides when leaving without OK is allowed.
 */
#include "settings/ui/frmcoefficients.h"
#include "platform/ui/affichage.h"
#include "settings/etatcoefficient.h"
#include "settings/etatverrouillage.h"
#include "settings/ui/flechecoefficient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using Affichage::pixels;
using Affichage::rectangle;

namespace {
constexpr quint32 FondCasePaire = 0x00C0FFFF;
}

frmCoefficients::frmCoefficients(FeuilleNotes &feuille, bool verrouillage, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCoefficients"));
    setWindowTitle(QStringLiteral("Coefficients"));
    // The designed widths were made for a narrow sans serif.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    setFont(police);
    // Exactly one of m_coef and m_verrou is made; every handler below tells the mode by which one
    // is non-null.
    if (verrouillage)
        m_verrou = std::make_unique<EtatVerrouillage>(feuille);
    else
        m_coef = std::make_unique<EtatCoefficient>(feuille);

    m_txtCoefficients = new QLineEdit(this);
    m_txtCoefficients->setObjectName(QStringLiteral("txtCoefficients"));
    m_txtCoefficients->setGeometry(rectangle(120, 90, 615, 285));
    // eventFilter screens each typed key before the line edit sees it.
    m_txtCoefficients->installEventFilter(this);
    m_cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    m_cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    m_cmdAnnuler->setGeometry(rectangle(840, 90, 975, 305));
    m_cmdOk = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setGeometry(rectangle(1920, 90, 855, 305));
    // Enter typed in the box is let through by eventFilter and reaches this default button.
    m_cmdOk->setDefault(true);
    auto *devoirSur = new QLabel(QStringLiteral("Devoir sur :"), this);
    devoirSur->setObjectName(QStringLiteral("lblEtiquette0"));
    devoirSur->setGeometry(rectangle(0, 480, 855, 195));
    m_lblDevoirSur = new QLabel(this);
    m_lblDevoirSur->setObjectName(QStringLiteral("lblDevoirSur"));
    m_lblDevoirSur->move(pixels(850), pixels(480));
    m_cmdModifier = new QPushButton(QStringLiteral("Modifier "), this);
    m_cmdModifier->setObjectName(QStringLiteral("cmdModifier"));
    m_cmdModifier->setGeometry(rectangle(1200, 440, 855, 305));
    for (int i = 0; i < 2; ++i) {
        auto *f = new FlecheCoefficient(i, this);
        f->setGeometry(rectangle(i == 0 ? 2100 : 2520, 480, 305, 255));
        f->hide();
        connect(f, &FlecheCoefficient::clique, this, [this](int sens) {
            if (!m_coef)
                return;
            // Whatever was typed for this assignment is dropped.
            sens == 0 ? m_coef->precedent() : m_coef->suivant();
            rafraichit();
            // Focus and a full selection make the next typed value replace the text of the newly
            // shown assignment.
            m_txtCoefficients->setFocus();
            m_txtCoefficients->selectAll();
        });
        m_fleches[size_t(i)] = f;
    }
    connect(m_cmdOk, &QPushButton::clicked, this, &frmCoefficients::clicOk);
    connect(m_cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdModifier, &QPushButton::clicked, this, &frmCoefficients::clicModifier);
    // textEdited comes only from the user's typing, so the setText in rafraichit never feeds back
    // into fixeBoite.
    connect(m_txtCoefficients, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (m_coef)
            m_coef->fixeBoite(t);
    });

    auto *etiquette = new QLabel(QStringLiteral("Vous pouver verouiller :"), this);
    etiquette->setObjectName(QStringLiteral("lblEtiquette1"));
    etiquette->setGeometry(rectangle(0, 600, 2655, 210));
    QFont grande = police;
    grande.setPixelSize(13);
    etiquette->setFont(grande);
    etiquette->setVisible(verrouillage);
    auto *groupe = new QButtonGroup(this);
    for (int i = 0; i < 15; ++i) {
        if (i % 2 == 0) {
            // Every other box on a light yellow band.
            auto *bande = new QWidget(this);
            // Bands go under the even rows 0, 2, ... 14, at the same rectangle as their box: row 2
            // sits at 840 + 360 = 1200. Each band is made before its box, so it is stacked beneath
            // it.
            bande->setGeometry(rectangle(0, 840 + 180 * i, 2895, 195));
            bande->setAutoFillBackground(true);
            QPalette p = bande->palette();
            p.setColor(QPalette::Window, Affichage::couleur(FondCasePaire));
            bande->setPalette(p);
            bande->setVisible(verrouillage);
        }
        auto *c = new QCheckBox(EtatVerrouillage::libelle(i), this);
        c->setObjectName(QStringLiteral("chkVerouiller%1").arg(i));
        c->setGeometry(rectangle(0, 840 + 180 * i, 2895, 195));
        // clicked comes only from the user. fixeValeur applies the lock to the sheet at once and
        // may move the options, which can tick or untick other boxes, so rafraichit redraws all
        // fifteen.
        connect(c, &QCheckBox::clicked, this, [this, i](bool coche) {
            if (m_verrou)
                m_verrou->fixeValeur(i, coche ? 1 : 0);
            rafraichit();
        });
        m_cases[size_t(i)] = c;
    }
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(EtatVerrouillage::libelleOption(i), this);
        o->setObjectName(QStringLiteral("optVerouiller%1").arg(i));
        o->setGeometry(rectangle(0, 3600 + 240 * i, 2895, 195));
        groupe->addButton(o, i);
        m_options[size_t(i)] = o;
    }
    // A chosen option may set several boxes through clicOption; rafraichit then shows them.
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
        if (m_verrou)
            m_verrou->selectionneOption(i);
        rafraichit();
    });

    if (verrouillage) {
        setWindowTitle(QStringLiteral("Vérouiller la feuille de notes"));
        for (QWidget *w : {static_cast<QWidget *>(m_txtCoefficients), static_cast<QWidget *>(m_cmdAnnuler),
                           static_cast<QWidget *>(m_cmdModifier), static_cast<QWidget *>(devoirSur),
                           static_cast<QWidget *>(m_lblDevoirSur)})
            w->hide();
        // 2955 x 4750 twips outside: the frame and the caption take their share.
        setFixedSize(pixels(2955 - 90), pixels(4750 - 435));
        // The sheet's locks are read into the boxes before the first rafraichit shows them.
        m_verrou->ouvre();
    } else {
        // The lock mode's controls lie below the client area.
        setFixedSize(pixels(3180), pixels(765));
    }
    rafraichit();
}

frmCoefficients::~frmCoefficients() = default;

void frmCoefficients::prepare(int k)
{
    if (!m_coef)
        return;
    m_coef->prepare(k);
    rafraichit();
    m_txtCoefficients->setFocus();
    m_txtCoefficients->selectAll();
}

void frmCoefficients::montreFleches()
{
    for (auto *f : m_fleches)
        f->show();
}

void frmCoefficients::rafraichit()
{
    if (m_coef) {
        setWindowTitle(m_coef->titre());
        // Skipping an equal text keeps the cursor and selection while the user types, since
        // textEdited has already passed that same text to the state.
        if (m_txtCoefficients->text() != m_coef->boite())
            m_txtCoefficients->setText(m_coef->boite());
        m_lblDevoirSur->setText(m_coef->devoirSur());
        m_lblDevoirSur->adjustSize();
        m_cmdModifier->setEnabled(m_coef->modifierActif());
        m_cmdAnnuler->setEnabled(m_coef->annulerActif());
        m_fleches[0]->setEnabled(m_coef->precedentActif());
        m_fleches[1]->setEnabled(m_coef->suivantActif());
    }
    if (m_verrou) {
        for (int i = 0; i < 15; ++i)
            m_cases[size_t(i)]->setChecked(m_verrou->valeur(i) == 1);
        // option() is used as an index into m_options, so it must lie in 0..2.
        m_options[size_t(m_verrou->option())]->setChecked(true);
    }
}

bool frmCoefficients::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_txtCoefficients && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        QString c = k->text();
        // Keys that type nothing (arrows, Delete, the shortcuts) work as usual; Enter is OK.
        const bool commande = c.size() == 1 && (c[0].unicode() < 0x20 || c[0].unicode() == 0x7f) &&
                              c[0].unicode() != 8;
        if (c.isEmpty() || commande)
            return QDialog::eventFilter(o, e);
        // toucheAdmise can rewrite c, as the comparison below with the key's own text shows; a
        // refused key is swallowed.
        const bool admise = EtatCoefficient::toucheAdmise(c);
        if (!admise)
            return true;
        if (c != k->text()) {
            // A rewritten key is inserted by hand in place of the original, and the state gets the
            // box's whole text at once.
            m_txtCoefficients->insert(c);
            if (m_coef)
                m_coef->fixeBoite(m_txtCoefficients->text());
            return true;
        }
    }
    // Queued, the selection runs only after the focus event, including a mouse click that gave the
    // focus, has been handled.
    if (o == m_txtCoefficients && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtCoefficients, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(o, e);
}

void frmCoefficients::clicOk()
{
    if (m_verrou) {
        m_verrou->ok();
        accept();
        return;
    }
    // The box's text is pushed once more so ok judges exactly what is shown; any result other than
    // Fermee keeps the dialog open on the state's next step.
    m_coef->fixeBoite(m_txtCoefficients->text());
    if (m_coef->ok() == EtatCoefficient::Suite::Fermee) {
        accept();
        return;
    }
    rafraichit();
    m_txtCoefficients->setFocus();
}

void frmCoefficients::clicModifier()
{
    // modifier() can end with this dialog destroyed; the guard then stops any further use of it.
    QPointer<frmCoefficients> moi(this);
    const EtatCoefficient::Suite suite = m_coef->modifier();
    if (!moi)
        return;
    if (suite == EtatCoefficient::Suite::Fermee) {
        // QDialog::reject is called directly so the override, which refuses while Annuler is
        // disabled, cannot keep the dialog open.
        QDialog::reject();
        return;
    }
    rafraichit();
}

// Escape and the Annuler button both arrive here, since the window has no close box.
void frmCoefficients::reject()
{
    // The lock dialog is left by OK only: its changes are on the sheet already and OK records
    // them. Once a maximum has been corrected there is nothing left to cancel either.
    if (m_verrou || !m_cmdAnnuler->isEnabled())
        return;
    QDialog::reject();
}

void frmCoefficients::montreCoefficient(FeuilleNotes &feuille, int k, bool fleches, QWidget *parent)
{
    // A dialog on the stack, destroyed when exec returns, so nothing of one opening carries into
    // the next.
    frmCoefficients fenetre(feuille, false, parent);
    if (fleches)
        fenetre.montreFleches();
    fenetre.prepare(k);
    fenetre.exec();
}

void frmCoefficients::montreVerrouillage(FeuilleNotes &feuille, QWidget *parent)
{
    frmCoefficients fenetre(feuille, true, parent);
    fenetre.exec();
}
