/*
 * Runs a single modeless window in which one pupil's appreciations, the labels for that pupil's
 * marks and averages, a list of ready-made appreciations, the pupil navigation buttons and the
 * four lines of the class appreciation are shown and edited. The window keeps no data of its own:
 * every user action goes to the AppreciationsNotations object m_regles, which emits changement,
 * and affiche() then rewrites every widget from it. While affiche runs, m_affichageEnCours makes
 * the echoes of its own writes be ignored. Key presses in the text boxes pass through eventFilter
 * first, so m_regles can accept or refuse each key before the widget sees it. montre() keeps one
 * window at a time through g_ouverte.
 */
#include "sheettools/ui/frmappreciationsnotations.h"
#include "platform/ui/affichage.h"
#include "platform/ui/validateurcp1252.h"
#include "sheet/feuillenotes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using Affichage::rectangle;

namespace {
// The title bar and borders of the window, which its heights in twips include.
constexpr int HauteurCadreFenetre = 475;
// Width of the window in twips, converted by Affichage::pixels in affiche(); the height is not
// fixed here but comes from m_regles.
constexpr int Largeur = 9345;
constexpr int EcartNotes = 4; // pixels between two marks of the marks line

// A QPointer becomes null when the window is destroyed, and WA_DeleteOnClose destroys it on close,
// so the next montre() builds a fresh window.
QPointer<frmAppreciationsNotations> g_ouverte;

// An appreciation is one line of text the class file can store.
class BoiteAppreciation : public BoiteTexteCp1252
{
public:
    explicit BoiteAppreciation(QWidget *parent) : BoiteTexteCp1252(true, {}, parent) {}
};
} // namespace

// Null when no window is open.
frmAppreciationsNotations *frmAppreciationsNotations::ouverte()
{
    return g_ouverte;
}

// When a window is already open, the feuille and parent given here are not used: that window is
// only shown, raised and activated.
frmAppreciationsNotations *frmAppreciationsNotations::montre(FeuilleNotes &feuille, QWidget *parent)
{
    if (!g_ouverte) {
        g_ouverte = new frmAppreciationsNotations(feuille, parent);
        // Charge runs only when the window is created; bringing an open window forward does not
        // reload it.
        g_ouverte->m_regles.Charge();
        // The window is centred on the available area of the primary screen; with no primary
        // screen, it stays where Qt places it.
        if (const QScreen *ecran = QGuiApplication::primaryScreen())
            g_ouverte->move(ecran->availableGeometry().center() - g_ouverte->rect().center());
    }
    g_ouverte->show();
    g_ouverte->raise();
    g_ouverte->activateWindow();
    return g_ouverte;
}

frmAppreciationsNotations::frmAppreciationsNotations(FeuilleNotes &feuille, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_regles(feuille)
{
    setObjectName(QStringLiteral("frmAppreciationsNotations"));
    // Closing deletes the window, which also clears g_ouverte.
    setAttribute(Qt::WA_DeleteOnClose);

    m_cadreEleve = new QGroupBox(AppreciationsNotations::LegendeDepart, this);
    m_cadreEleve->setObjectName(QStringLiteral("frmeAppreciationEleve"));
    m_cadreEleve->setGeometry(rectangle(60, 120, 9225, 3615));
    // Top edges in twips of the three boxes inside the pupil frame; each box is 525 twips high,
    // for one line.
    static constexpr int hauts[3] = {240, 750, 1230};
    for (int i = 0; i < 3; ++i) {
        auto *b = new BoiteAppreciation(m_cadreEleve);
        b->setObjectName(QStringLiteral("txtNotationAppreciation%1").arg(i));
        b->setGeometry(rectangle(60, hauts[i], 9105, 525));
        b->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Lines do not wrap, so a long appreciation scrolls sideways on its own always-visible
        // bar.
        b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        b->setTabChangesFocus(true);
        // One line, which the box's height shows whole: End, a blank in a read-only box or the
        // caret must not scroll it up out of view.
        connect(b->verticalScrollBar(), &QScrollBar::rangeChanged, b, [b](int, int max) {
            if (max > 0)
                b->verticalScrollBar()->setMaximum(0);
        });
        // Hidden until affiche() applies appreciationVisible from m_regles.
        b->hide();
        // Sends the box's key presses and releases through eventFilter before the box handles
        // them.
        b->installEventFilter(this);
        // The index i is 0-based; saisieAppreciation works with term i + 1 when it asks m_regles.
        connect(b, &QPlainTextEdit::textChanged, this, [this, i] { saisieAppreciation(i); });
        m_boites[size_t(i)] = b;
    }

    m_cadreResultats = new QGroupBox(AppreciationsNotations::LegendeResultatsDepart, m_cadreEleve);
    m_cadreResultats->setObjectName(QStringLiteral("FrmeResultatEleve"));
    m_cadreResultats->setGeometry(rectangle(240, 1800, 8535, 975));
    // Creates label i and records it in m_libelles, so affiche() can reach it by the same index;
    // the first text comes from m_regles.
    auto libelle = [this](int i, int gauche, int haut, int largeur) {
        auto *l = new QLabel(m_cadreResultats);
        l->setObjectName(QStringLiteral("lblNotesAppreciations%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(rectangle(gauche, haut, largeur, 195));
        l->setText(m_regles.libelle(i));
        m_libelles[size_t(i)] = l;
        return l;
    };
    // Labels 0 to 9 are the marks, in two rows of five 750 twips apart; for example, j = 7 lands
    // at left 4560 + 750 × 2 = 6060 on the lower row, top 590.
    for (int j = 0; j < 10; ++j)
        libelle(j, 4560 + 750 * (j % 5), j < 5 ? 380 : 590, 735);
    // A little wider than drawn for the old font, whose headings were narrower.
    libelle(10, 480, 225, 1300);
    libelle(11, 5880, 165, 1800);
    // Three columns 615 twips apart: labels 12 to 14 on the upper row, and labels 15 to 17 on the
    // lower row, which are filled with a fixed background colour.
    for (int u = 0; u < 3; ++u) {
        libelle(12 + u, 120 + 615 * u, 435, 600);
        QLabel *moyenne = libelle(15 + u, 120 + 615 * u, 645, 600);
        moyenne->setAutoFillBackground(true);
        QPalette p = moyenne->palette();
        p.setColor(QPalette::Window, Affichage::couleur(0x00C0FFFF));
        moyenne->setPalette(p);
    }

    m_liste = new QComboBox(m_cadreEleve);
    m_liste->setObjectName(QStringLiteral("cmbListAppreciation"));
    m_liste->setGeometry(rectangle(120, 2850, 2655, 315));
    m_liste->setEditable(true);
    // With NoInsert, text typed into the editable combo never becomes an item; the items come only
    // from m_regles.liste() in affiche().
    m_liste->setInsertPolicy(QComboBox::NoInsert);
    // activated is emitted only on a user choice, not on the setCurrentIndex that affiche() makes,
    // so redisplaying does not choose again.
    connect(m_liste, &QComboBox::activated, this, [this](int i) { m_regles.ChoisitDansListe(i); });

    auto bouton = [](QWidget *dans, const char *nom, const char *texte, int gauche, int haut, int largeur, int hauteur) {
        auto *b = new QPushButton(QString::fromUtf8(texte), dans);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(rectangle(gauche, haut, largeur, hauteur));
        // Not auto-default, so Enter in a box never presses one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    // Index 1 is the previous pupil and index 0 the next; cmdCirculation(i) follows the same
    // order.
    m_circulation[1] = bouton(m_cadreEleve, "cmdCirculation1", "Elève Précédent", 120, 3240, 1335, 300);
    m_circulation[0] = bouton(m_cadreEleve, "cmdCirculation0", "Elève suivant", 1560, 3240, 1195, 300);
    connect(m_circulation[0], &QPushButton::clicked, this, [this] { m_regles.EleveSuivant(); });
    connect(m_circulation[1], &QPushButton::clicked, this, [this] { m_regles.ElevePrecedent(); });
    QPushButton *classe = bouton(this, "cmdAppreciationClasse", "Appréciation concernant la classe", 4440, 3315, 2775, 300);
    connect(classe, &QPushButton::clicked, this, [this] { m_regles.OuvreClasse(); });
    QPushButton *quitter = bouton(this, "cmdAppreciationsQuitter", "Quitter", 7800, 3315, 855, 300);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);

    // This frame lies below the pupil frame, which ends at 3735 twips; it is seen only when the
    // height that affiche() takes from m_regles reaches down to it.
    m_cadreClasse = new QGroupBox(QStringLiteral("Appréciation concernant la classe"), this);
    m_cadreClasse->setObjectName(QStringLiteral("Frame2"));
    m_cadreClasse->setGeometry(rectangle(60, 3960, 9255, 1575));
    // One validator, owned by the window, shared by the four lines.
    auto *validateur = new ValidateurCp1252(this);
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLineEdit(m_cadreClasse);
        l->setObjectName(QStringLiteral("TxtAppreciationClasse%1").arg(i));
        l->setGeometry(rectangle(60, 240 + 240 * i, 9135, 285));
        l->setFrame(false);
        l->setValidator(validateur);
        appliqueRegleTexte(l, {});
        l->installEventFilter(this);
        // textEdited is emitted for user edits and not for setText, so the text that affiche()
        // writes is not sent back to m_regles.
        connect(l, &QLineEdit::textEdited, this, [this, i](const QString &t) { m_regles.SaisitLigneClasse(i, t); });
        m_lignesClasse[size_t(i)] = l;
    }
    // This button goes to m_regles.FermeClasse; it does not close the window.
    QPushButton *fermer = bouton(this, "Command1", "Fermer", 8040, 5235, 975, 255);
    connect(fermer, &QPushButton::clicked, this, [this] { m_regles.FermeClasse(); });

    // A single tab chain: first pupil box, the navigation buttons, the list, the buttons, the four
    // class lines, then the other two pupil boxes.
    setTabOrder(m_boites[0], m_circulation[1]);
    setTabOrder(m_circulation[1], m_circulation[0]);
    setTabOrder(m_circulation[0], m_liste);
    setTabOrder(m_liste, fermer);
    setTabOrder(fermer, classe);
    setTabOrder(classe, quitter);
    setTabOrder(quitter, m_lignesClasse[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_lignesClasse[size_t(i)], m_lignesClasse[size_t(i + 1)]);
    setTabOrder(m_lignesClasse[3], m_boites[1]);
    setTabOrder(m_boites[1], m_boites[2]);

    // Every change in m_regles redraws the whole window; closing the sheet closes this window.
    connect(&m_regles, &AppreciationsNotations::changement, this, &frmAppreciationsNotations::affiche);
    connect(&m_regles, &AppreciationsNotations::feuilleFermee, this, &QWidget::close);
    affiche();
}

// Sets every widget from m_regles and writes only values that differ, so the caret and the current
// selection survive a redraw.
void frmAppreciationsNotations::affiche()
{
    // The setPlainText calls below emit textChanged; this flag makes saisieAppreciation ignore
    // them.
    m_affichageEnCours = true;
    const AppreciationsNotations &r = m_regles;
    setWindowTitle(r.titre());
    m_cadreEleve->setTitle(r.legendeAppreciation());
    m_cadreResultats->setTitle(r.legendeResultats());
    // Labels 0 to 9 are refitted on every redraw from the window's font, made bold or not. Labels
    // 10 to 17 keep their own font and change only their bold state, and only when it differs.
    for (int i = 0; i < 18; ++i) {
        QLabel *l = m_libelles[size_t(i)];
        l->setText(r.libelle(i));
        if (i < 10) {
            // The marks stand side by side: a mark wider than its label takes a smaller face, with a gap.
            QFont f = font();
            f.setBold(r.libelleGras(i));
            Affichage::ajusteTexte(l, f, Qt::AlignLeft | Qt::AlignVCenter, EcartNotes);
        } else if (l->font().bold() != r.libelleGras(i)) {
            QFont f = l->font();
            f.setBold(r.libelleGras(i));
            l->setFont(f);
        }
    }
    for (int u = 1; u <= 3; ++u) {
        QPlainTextEdit *b = m_boites[size_t(u - 1)];
        // The text being typed comes back unchanged: the caret stays where it is.
        if (b->toPlainText() != r.appreciation(u))
            b->setPlainText(r.appreciation(u));
        // The read-only and visible states are read again on each redraw, so the same box can
        // switch between showing, editing and being hidden.
        b->setReadOnly(r.appreciationLectureSeule(u));
        b->setVisible(r.appreciationVisible(u));
    }
    // The list is cleared and filled again only when its entries differ from m_regles.liste().
    QStringList entrees;
    for (int i = 0; i < m_liste->count(); ++i)
        entrees.append(m_liste->itemText(i));
    if (entrees != r.liste()) {
        m_liste->clear();
        m_liste->addItems(r.liste());
    }
    const int position = r.positionAffichee();
    // A position of -1 leaves no item selected and empties the edit text. Otherwise the edit text
    // is set to that entry: for example, position 2 shows liste()[2], even over text the user
    // typed.
    m_liste->setCurrentIndex(position);
    m_liste->setEditText(position >= 0 ? r.liste().at(position) : QString());
    for (int i = 0; i < 4; ++i) {
        QLineEdit *l = m_lignesClasse[size_t(i)];
        if (l->text() != r.ligneClasse(i))
            l->setText(r.ligneClasse(i));
        const int max = r.longueurMaxLigne(i);
        // Setting the length sets the text again, which takes the caret to the end.
        const int longueur = max > 0 ? std::max(max, int(l->text().size())) : 32767;
        if (l->maxLength() != longueur)
            l->setMaxLength(longueur);
    }
    // r.hauteur() is in twips and includes the title bar and borders, which are taken off before
    // converting: 6000 gives a client area of 5525 twips.
    const int hauteur = Affichage::pixels(r.hauteur() - HauteurCadreFenetre);
    // setFixedSize runs only when the size differs, so a redraw that changes no height does not
    // resize the window.
    if (height() != hauteur || width() != Affichage::pixels(Largeur))
        setFixedSize(Affichage::pixels(Largeur), hauteur);
    m_affichageEnCours = false;
}

void frmAppreciationsNotations::saisieAppreciation(int i)
{
    // Ignores the echoes of affiche() and any text that reaches a box that is read-only or hidden
    // for that term.
    if (m_affichageEnCours || m_regles.appreciationLectureSeule(i + 1) || !m_regles.appreciationVisible(i + 1))
        return;
    // Only the text is passed; the term is not given to SaisitAppreciation.
    m_regles.SaisitAppreciation(m_boites[size_t(i)]->toPlainText());
}

// Handles key presses and releases for the three boxes and the four class lines; returning true
// drops the key.
bool frmAppreciationsNotations::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    for (int i = 0; i < 3; ++i) {
        if (o != m_boites[size_t(i)])
            continue;
        if (e->type() == QEvent::KeyRelease) {
            // On a release, m_regles is told and the release still reaches the box.
            m_regles.RelacheAppreciation();
            return false;
        }
        // Shortcuts (copy, select all) are no typing.
        if (k->modifiers() & Qt::ControlModifier)
            return false;
        // ToucheAppreciation returns true to let the key reach the box; on false the key is
        // dropped.
        return !m_regles.ToucheAppreciation(i + 1, k->key(), k->text());
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit *l = m_lignesClasse[size_t(i)];
        if (o != l)
            continue;
        if (e->type() == QEvent::KeyRelease) {
            // Gives the index of the line that takes the focus, or a negative number to keep it
            // where it is.
            const int vers = m_regles.RelacheLigneClasse(i, k->key());
            if (vers >= 0)
                m_lignesClasse[size_t(vers)]->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (k->modifiers() & Qt::ControlModifier)
            return false;
        // m_regles decides for each key whether it is refused and whether the focus moves to
        // another line (focusVers).
        const AppreciationsNotations::ToucheLigne r = m_regles.ToucheLigneClasse(i, k->key(), k->text());
        affiche(); // a line fixed at its length
        if (r.refusee)
            return true;
        if (r.focusVers >= 0) {
            // The blank goes into this line, then the next line takes the typing.
            l->insert(k->text());
            // The line's new text goes to m_regles before the focus moves, and the key itself is
            // dropped so it is not inserted a second time.
            m_regles.SaisitLigneClasse(i, l->text());
            m_lignesClasse[size_t(r.focusVers)]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(o, e);
}

void frmAppreciationsNotations::changeEvent(QEvent *e)
{
    // Back in the window: whatever changed on the sheet meanwhile is shown before anything is typed.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_regles.Relit();
    QWidget::changeEvent(e);
}

void frmAppreciationsNotations::keyPressEvent(QKeyEvent *e)
{
    // "Quitter" is the window's Escape button.
    if (e->key() == Qt::Key_Escape) {
        // Closing deletes the window, as with the Quitter button.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
