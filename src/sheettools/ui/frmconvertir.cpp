/*
 * Runs a single modeless window that converts marks between two scales. The user types the scale
 * marked on and the target scale; ValidateurEchelle filters each keystroke, controle() checks each
 * limit when a box loses the focus and again before converting, and the Convertir button stays
 * enabled only while ConversionNotes::convertirActif accepts both texts. convertir() then fills a
 * two-row grid with the table that ConversionNotes::convertit returns. montre() keeps at most one
 * window at a time through the guarded pointer g_ouverte.
 */
#include "sheettools/ui/frmconvertir.h"
#include "platform/ui/affichage.h"
#include "platform/dialogues.h"
#include "sheettools/conversionnotes.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QValidator>

using Affichage::rectangle;

namespace {
// Colours given to Affichage::couleur: the background of the window and grid, and the background
// of the first column.
constexpr quint32 Fond = 0x00A9C9FE;
constexpr quint32 FondFixe = 0x008080FF;
// Column count of the empty grid before any conversion.
constexpr int ColonnesDepart = 81;

QPointer<frmConvertir> g_ouverte;

// Digits and the decimal comma only; a full stop becomes a comma, typed or pasted.
class ValidateurEchelle : public QValidator
{
public:
    using QValidator::QValidator;
    // Replacing in place also turns a pasted "12.5" into "12,5". A single character refused by
    // caractereAdmis rejects the whole input, and an empty text is Acceptable.
    State validate(QString &texte, int &) const override
    {
        texte.replace(u'.', u',');
        for (QChar c : texte)
            if (!ConversionNotes::caractereAdmis(c))
                return Invalid;
        return Acceptable;
    }
};
} // namespace

frmConvertir *frmConvertir::ouverte()
{
    return g_ouverte;
}

frmConvertir *frmConvertir::montre(QWidget *parent)
{
    if (!g_ouverte) {
        g_ouverte = new frmConvertir(parent);
        // With no parent the window is not moved and stays where Qt places it.
        if (parent) {
            const QRect cadre = parent->window()->frameGeometry();
            g_ouverte->move(cadre.center() - g_ouverte->rect().center());
        }
    }
    g_ouverte->show();
    g_ouverte->raise();
    g_ouverte->activateWindow();
    return g_ouverte;
}

frmConvertir::frmConvertir(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmConvertir"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quabrelis- Convertions de notes"));

    QMenu *fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("mnuConvertirFichier"));
    QAction *fermer = fichier->addAction(QStringLiteral("Fermer"));
    fermer->setObjectName(QStringLiteral("mnuConvertirFermer"));
    connect(fermer, &QAction::triggered, this, &QWidget::close);

    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("fondConvertir"));
    // The central area has a fixed size in twips; the window's own fixed size is taken later from
    // sizeHint, which adds the menu bar.
    centre->setFixedSize(Affichage::pixels(7680), Affichage::pixels(2535));
    centre->setAutoFillBackground(true);
    QPalette fond = centre->palette();
    fond.setColor(QPalette::Window, Affichage::couleur(Fond));
    centre->setPalette(fond);
    setCentralWidget(centre);

    auto *label2 = new QLabel(QStringLiteral("Vous avez noté sur :"), centre);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(rectangle(2160, 600, 1575, 255));
    auto *label1 = new QLabel(QStringLiteral("Vous voulez que la note à convertir soit sur :"), centre);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(rectangle(480, 1320, 3255, 255));
    auto *validateur = new ValidateurEchelle(this);
    // Both boxes share one validator and the same re-check of the button, which looks at both
    // texts whichever box changed.
    auto boite = [&](const char *nom, int haut) {
        auto *b = new QLineEdit(centre);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(rectangle(3720, haut, 735, 255));
        b->setFrame(false);
        b->setValidator(validateur);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this] {
            m_convertir->setEnabled(ConversionNotes::convertirActif(m_sur->text(), m_vers->text()));
        });
        // Enter presses the default button "Convertir".
        connect(b, &QLineEdit::returnPressed, this, [this] {
            if (m_convertir->isEnabled())
                convertir();
        });
        return b;
    };
    m_convertir = new QPushButton(QStringLiteral("Convertir"), centre);
    m_convertir->setObjectName(QStringLiteral("cmdConvertir"));
    m_convertir->setGeometry(rectangle(5640, 840, 1335, 375));
    m_convertir->setEnabled(false);
    m_convertir->setDefault(true);
    connect(m_convertir, &QPushButton::clicked, this, &frmConvertir::convertir);
    m_sur = boite("txtVousAvezNoterSur", 600);
    m_vers = boite("txtNotesAConvertir", 1320);
    setTabOrder(m_sur, m_vers);
    setTabOrder(m_vers, m_convertir);

    // Two read-only rows: the marks of the first scale above and their equivalents below.
    m_grille = new QTableWidget(2, ColonnesDepart, centre);
    m_grille->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grille->setGeometry(rectangle(0, 1800, 7695, 730));
    m_grille->horizontalHeader()->hide();
    m_grille->verticalHeader()->hide();
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are 240 twips high and columns 960; the first column is widened in rempliGrille.
    m_grille->verticalHeader()->setDefaultSectionSize(Affichage::pixels(240));
    m_grille->horizontalHeader()->setDefaultSectionSize(Affichage::pixels(960));
    QPalette grille = m_grille->palette();
    grille.setColor(QPalette::Base, Affichage::couleur(Fond));
    m_grille->setPalette(grille);
    rempliGrille(ColonnesDepart);

    // The size is fixed once every widget is in place.
    setFixedSize(sizeHint());
    m_sur->setFocus(Qt::OtherFocusReason);
}

// clearContents removes the items but keeps the rows and columns. Column 0 of each row gets a new
// item with the fixed colour, which convertir() writes into straight after; the other cells stay
// without items.
void frmConvertir::rempliGrille(int colonnes)
{
    m_grille->clearContents();
    m_grille->setColumnCount(colonnes);
    for (int r = 0; r < 2; ++r) {
        auto *fixe = new QTableWidgetItem;
        fixe->setBackground(Affichage::couleur(FondFixe));
        m_grille->setItem(r, 0, fixe);
    }
    m_grille->setColumnWidth(0, Affichage::pixels(1500));
}

bool frmConvertir::controle(QLineEdit *boite)
{
    // Emptying the box or moving the focus can trigger another FocusOut and a second check; while
    // a check is running, the inner call only returns true.
    if (m_controleEnCours)
        return true;
    m_controleEnCours = true;
    // Each box has its own limit, chosen by the Boite value.
    const bool admis = ConversionNotes::ControleLimite(
        boite == m_sur ? ConversionNotes::Boite::Sur : ConversionNotes::Boite::Vers, boite->text());
    if (!admis) {
        boite->clear();
        // Once the focus move that ran this check is over.
        QMetaObject::invokeMethod(boite, [boite] { boite->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    }
    m_controleEnCours = false;
    return admis;
}

void frmConvertir::convertir()
{
    // Enter converts without leaving the box: both limits are checked here too.
    if (!controle(m_sur) || !controle(m_vers))
        return;
    const auto table = ConversionNotes::convertit(m_sur->text(), m_vers->text());
    // When no table comes back, the grid keeps its previous contents.
    if (!table)
        return;
    Plateforme::dialogues().pointeurOccupe(true);
    // n marks give n + 1 columns, with the headings in column 0; for example, 40 marks fill
    // columns 1 to 40.
    const int n = int(table->notes.size());
    // Repainting is off while the grid is filled cell by cell.
    m_grille->setUpdatesEnabled(false);
    rempliGrille(n + 1);
    m_grille->item(0, 0)->setText(table->enteteNotes);
    m_grille->item(1, 0)->setText(table->enteteConverties);
    for (int i = 1; i <= n; ++i) {
        m_grille->setItem(0, i, new QTableWidgetItem(table->notes.at(i - 1)));
        m_grille->setItem(1, i, new QTableWidgetItem(table->converties.at(i - 1)));
    }
    m_grille->setUpdatesEnabled(true);
    Plateforme::dialogues().pointeurOccupe(false);
}

bool frmConvertir::eventFilter(QObject *o, QEvent *e)
{
    // Only the two scale boxes are filtered here.
    if (o != m_sur && o != m_vers)
        return QMainWindow::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const int cle = static_cast<QKeyEvent *>(e)->key();
        // The Up and Down arrows move between the two boxes and are dropped; other keys reach the
        // box.
        if (o == m_vers && cle == Qt::Key_Up) {
            m_sur->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (o == m_sur && cle == Qt::Key_Down) {
            m_vers->setFocus(Qt::OtherFocusReason);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // Leaving the box inside the window; not the window losing the focus to another.
        const Qt::FocusReason raison = static_cast<QFocusEvent *>(e)->reason();
        // When controle() refuses, the box is emptied and gets the focus back.
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            controle(static_cast<QLineEdit *>(o));
    }
    return QMainWindow::eventFilter(o, e);
}
