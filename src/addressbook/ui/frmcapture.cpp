/*
 * Builds a fixed-size dialog for entering one correspondent: a title combo box, seventeen text
 * boxes and two town combo boxes. The boxes are filled either empty or from a record through
 * ChargeFiche. Leaving a box tidies its text, and a postal code fills in the town and the
 * department. Each typed character may be replaced through CaractereSaisi. OK hands entree() to
 * the book as an addition or a change, then emits enregistre and closes, or emits refusee and
 * keeps the dialog open. modifiee() compares the boxes with the snapshot taken when they were last
 * filled.
 */
#include "addressbook/ui/frmcapture.h"
#include "addressbook/saisie.h"
#include "addressbook/villes.h"
#include "platform/ui/affichage.h"
#include "platform/ui/validateurcp1252.h"
#include "platform/dialogues.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace modAgenda;

namespace {

// Title of every message box this dialog shows, also passed to each text rule.
const QString TitreMessages = QStringLiteral("Quabrelis - Carnet d'adresses");

// A position and size in the units that Affichage::rectangle turns into pixels.
struct Place {
    int gauche, haut, largeur, hauteur;
};

// txtContact(0) to (16): surname, first name, the home column, the office column, the notes.
constexpr Place PlacesContacts[17] = {
    {3120, 240, 3735, 315}, {6840, 240, 2415, 315}, {1200, 960, 3855, 315}, {1200, 1320, 1695, 315},
    {1200, 2040, 3855, 315}, {1200, 2400, 3855, 315}, {1200, 2760, 1815, 315}, {1200, 3120, 1815, 315},
    {1200, 3480, 3855, 315}, {5280, 960, 3855, 315}, {5280, 1320, 1455, 315}, {5280, 2040, 3855, 315},
    {5280, 2400, 3855, 315}, {5280, 2760, 1815, 315}, {7440, 3120, 1695, 315}, {5280, 3480, 3855, 315},
    {600, 4080, 6495, 1695},
};

struct Libelle {
    const char *texte;
    Place place;
    bool gras;
};
constexpr Libelle Libelles[] = {
    {"Nom ", {3240, 0, 1095, 375}, false},          {"Prénom", {7080, 0, 1335, 255}, false},
    {"Domicile", {2520, 720, 2415, 255}, true},     {"Bureau", {7320, 720, 2295, 375}, true},
    {"Adresse", {600, 960, 735, 255}, false},       {"Code postale", {240, 1365, 975, 255}, false},
    {"Ville", {840, 1725, 735, 255}, false},        {"Département", {240, 2085, 975, 255}, false},
    {"Pays", {840, 2460, 615, 255}, false},         {"Téléphone 1", {240, 2805, 1095, 375}, false},
    {"Adresse e-mail", {120, 3525, 1095, 375}, false}, {"Notes", {120, 4200, 615, 375}, false},
    {"Téléphone2/Fax", {0, 3120, 1215, 375}, false}, {"Fax :", {7080, 3120, 615, 255}, false},
};

// Indexes into m_contacts. The department box of each column comes right after its postal code, at
// index 4 or 11, and quitteBoite relies on this.
constexpr int BoiteCodeDomicile = 3, BoiteCodeBureau = 10, BoiteNotes = 16;
constexpr int BoitePaysDomicile = 5, BoitePaysBureau = 12;

// The keys that type a character; Tab moves the focus and types none.
bool tapeUnCaractere(const QKeyEvent &touche)
{
    // An empty text means the key types nothing, as with arrows or bare modifiers.
    return !touche.text().isEmpty() && touche.key() != Qt::Key_Tab && touche.key() != Qt::Key_Backtab;
}

QRect place(const Place &p)
{
    return Affichage::rectangle(p.gauche, p.haut, p.largeur, p.hauteur);
}

} // namespace

frmCapture::frmCapture(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCapture"));
    // Closing deletes the dialog, so a QPointer held on it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString(u' ')); // no title text
    setFixedSize(Affichage::pixels(9285), Affichage::pixels(5790));

    for (const Libelle &l : Libelles) {
        auto *libelle = new QLabel(QString::fromUtf8(l.texte), this);
        libelle->setGeometry(place(l.place));
        libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (l.gras) {
            QFont f(QStringLiteral("MS Sans Serif"));
            f.setPointSizeF(9.75);
            f.setBold(true);
            libelle->setFont(f);
        }
    }
    auto *ligne = new QFrame(this);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setFrameShape(QFrame::VLine);
    // The vertical rule at x 5160 splits the home column from the office column, running from 720
    // down to 5160, so 4440 units tall.
    ligne->setGeometry(Affichage::pixels(5160), Affichage::pixels(720), 2, Affichage::pixels(5160 - 720));

    // Lies under the title box, which covers it; nothing reads it.
    m_optTitre = new QRadioButton(QStringLiteral("Mr et Mme"), this);
    m_optTitre->setObjectName(QStringLiteral("optTitre1"));
    m_optTitre->setGeometry(place({600, 240, 1095, 255}));

    m_titre = new QComboBox(this);
    m_titre->setObjectName(QStringLiteral("Combo1"));
    m_titre->setEditable(true);
    m_titre->setInsertPolicy(QComboBox::NoInsert);
    m_titre->addItems({QStringLiteral("Association"), QStringLiteral("Docteur"), QStringLiteral("Frère"),
                       QStringLiteral("Madame"), QStringLiteral("Mademoiselle"), QStringLiteral("Maître"),
                       QStringLiteral("Mme et Mr"), QStringLiteral("Monsieur"), QStringLiteral("Pasteur"),
                       QStringLiteral("Société"), QStringLiteral("Soeur")});
    // No title is chosen at first, so entree() gives an empty title for a new correspondent.
    m_titre->setCurrentIndex(-1);
    m_titre->setEditText(QString());
    m_titre->setGeometry(place({480, 240, 1605, 315}));
    m_titre->installEventFilter(this);
    // Keys reach the line edit inside the combo box when it has focus, so both widgets are
    // filtered.
    m_titre->lineEdit()->installEventFilter(this);
    // Keys never type into the title; its menu's "Coller" and a drop go under the rule.
    appliqueRegleTexte(m_titre->lineEdit(), TitreMessages);
    moletteAvecFocus(m_titre);

    for (int i = 0; i < 17; ++i) {
        QWidget *boite;
        // Box 16 is the only multi-line box. Tab must leave it rather than insert a tab, or the
        // tab order would stop there.
        if (i == BoiteNotes) {
            auto *notes = new BoiteTexteCp1252(false, TitreMessages, this);
            notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            notes->setTabChangesFocus(true);
            boite = notes;
        } else {
            auto *ligne = new QLineEdit(this);
            appliqueRegleTexte(ligne, TitreMessages);
            boite = ligne;
        }
        boite->setObjectName(QStringLiteral("txtContact%1").arg(i));
        boite->setGeometry(place(PlacesContacts[i]));
        boite->installEventFilter(this);
        m_contacts[size_t(i)] = boite;
    }
    // Set before the snapshot at the end of the constructor, so a new entry holding only the two
    // FRANCE values counts as unchanged.
    fixeTexte(BoitePaysDomicile, QStringLiteral("FRANCE"));
    fixeTexte(BoitePaysBureau, QStringLiteral("FRANCE"));

    for (int i = 0; i < 2; ++i) {
        auto *ville = new QComboBox(this);
        ville->setObjectName(QStringLiteral("cmbVille%1").arg(i));
        ville->setEditable(true);
        ville->setInsertPolicy(QComboBox::NoInsert);
        ville->setGeometry(place({i == 0 ? 1200 : 5280, 1680, 3855, 315}));
        appliqueRegleTexte(ville, TitreMessages);
        moletteAvecFocus(ville);
        m_villes[size_t(i)] = ville;
    }

    m_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("cmdCaptureAnnuler"));
    m_annuler->setGeometry(place({7200, 4920, 1095, 375}));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdCaptureOK"));
    m_ok->setGeometry(place({8400, 4920, 855, 375}));
    m_effacer = new QPushButton(QStringLiteral("Effacer"), this);
    m_effacer->setObjectName(QStringLiteral("Command1"));
    m_effacer->setGeometry(place({7200, 5400, 1095, 375}));
    // Enter and Esc press nothing.
    for (QPushButton *b : {m_annuler, m_ok, m_effacer}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, &frmCapture::valide);
    connect(m_annuler, &QPushButton::clicked, this, &QDialog::close);

    // The text boxes in order, then the buttons, the title and the towns.
    QList<QWidget *> ordre(m_contacts.begin(), m_contacts.end());
    ordre << m_optTitre << m_ok << m_annuler << m_effacer << m_titre << m_villes[0] << m_villes[1];
    // Each widget is chained to the next, giving 25 widgets and 24 links in the order of the list.
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    m_contacts[0]->setFocus();
    // The snapshot that modifiee() compares against, taken once all defaults are in.
    m_initiale = entree();
}

QString frmCapture::texte(int i) const
{
    // The book stores notes with CRLF line breaks while the edit uses LF, so "a\nb" is returned as
    // "a\r\nb". fixeTexte converts the other way.
    if (auto *notes = qobject_cast<QPlainTextEdit *>(m_contacts[size_t(i)]))
        return notes->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // Every box other than the notes is a QLineEdit, as the constructor builds them.
    return static_cast<QLineEdit *>(m_contacts[size_t(i)])->text();
}

void frmCapture::fixeTexte(int i, const QString &texte)
{
    if (auto *notes = qobject_cast<QPlainTextEdit *>(m_contacts[size_t(i)]))
        notes->setPlainText(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        static_cast<QLineEdit *>(m_contacts[size_t(i)])->setText(texte);
}

void frmCapture::ChargeFiche(int enregistrement, const FicheCorrespondant &fiche)
{
    m_enregistrement = enregistrement;
    // Kept so that ModifieCorrespondant gets the record as it was loaded, alongside its index.
    m_chargee = fiche;
    m_titre->setEditText(fiche[Titre].enTexte());
    m_villes[0]->setEditText(fiche[VilleDomicile].enTexte());
    m_villes[1]->setEditText(fiche[VilleBureau].enTexte());
    // Book field f goes into box f - 1; the title and the two towns have their own combo boxes.
    for (int f = Nom; f <= NotesCorrespondant; ++f)
        fixeTexte(f - 1, fiche[size_t(f)].enTexte());
    m_ok->setText(QStringLiteral("Modifier"));
    // A fresh snapshot, so a loaded record left untouched reads as unmodified.
    m_initiale = entree();
}

bool frmCapture::enModification() const
{
    // m_enregistrement stays at -1 until ChargeFiche runs, so a new entry is an addition.
    return m_enregistrement >= 0;
}

EntreeCorrespondant frmCapture::entree() const
{
    EntreeCorrespondant e;
    e[Titre] = m_titre->currentText();
    for (int f = Nom; f <= NotesCorrespondant; ++f)
        e[size_t(f)] = texte(f - 1);
    // Written after the loop, so these two fields always hold the combo boxes' text.
    e[VilleBureau] = m_villes[1]->currentText();
    e[VilleDomicile] = m_villes[0]->currentText();
    return e;
}

bool frmCapture::modifiee() const
{
    // Compares contents only: typing a letter and erasing it again counts as unchanged.
    return entree() != m_initiale;
}

bool frmCapture::valide()
{
    // A loaded record is changed, and a new entry is added.
    const ResultatEntree r = enModification() ? ModifieCorrespondant(m_enregistrement, m_chargee, entree())
                                              : AjouteCorrespondant(entree());
    if (!r.enregistree()) {
        // Refused: the entry stays in the dialog, nothing typed is lost. Behind the message, the
        // book shows the full letter's page, as after an entry stored there.
        emit refusee(r);
        Plateforme::dialogues().message(r.message, Dialogues::OK, Dialogues::Exclamation, TitreMessages);
        return false;
    }
    // The page is shown from the signal before close() deletes the dialog.
    emit enregistre(r);
    close();
    return true;
}

void frmCapture::keyPressEvent(QKeyEvent *evenement)
{
    // Neither button is the cancel button: Esc closes nothing.
    if (evenement->key() == Qt::Key_Escape)
        return;
    // All other keys keep the dialog's usual handling.
    QDialog::keyPressEvent(evenement);
}

// Runs when box i loses focus. The first name is capitalised, then spaces are stripped. A postal
// code may rewrite itself, the town and the department box, and when r.suite is false the space
// stripping is skipped.
void frmCapture::quitteBoite(int i)
{
    if (i == BoitePrenom)
        fixeTexte(i, CapitalisePrenom(texte(i)));
    if (i == BoiteCodeDomicile || i == BoiteCodeBureau) {
        const int colonne = i == BoiteCodeDomicile ? 0 : 1;
        // The home lookup also gets the town already typed; the office lookup gets only the code.
        QComboBox *ville = m_villes[size_t(colonne)];
        const ResultatCodePostal r = colonne == 0 ? RechercheCodePostalDomicile(texte(i), ville->currentText())
                                                  : RechercheCodePostalBureau(texte(i));
        fixeTexte(i, r.codePostal);
        if (r.listeVilles) {
            ville->clear();
            ville->addItems(*r.listeVilles);
            // The new list replaces the old one with nothing selected, until r.ville sets the
            // text.
            ville->setCurrentIndex(-1);
        }
        if (r.ville)
            ville->setEditText(*r.ville);
        if (r.departement)
            fixeTexte(i + 1, *r.departement);
        if (!r.suite)
            return;
    }
    fixeTexte(i, SansEspaces(texte(i)));
}

bool frmCapture::eventFilter(QObject *objet, QEvent *evenement)
{
    // The combo box and its line edit are handled here before the search among the text boxes.
    if (objet == m_titre || objet == m_titre->lineEdit()) {
        // The title comes from the list: typed characters go nowhere. Delete still erases, though
        // the keyboard gives it the character DEL.
        if (evenement->type() == QEvent::KeyPress && tapeUnCaractere(*static_cast<QKeyEvent *>(evenement))
            && static_cast<QKeyEvent *>(evenement)->key() != Qt::Key_Delete)
            return true;
        return QDialog::eventFilter(objet, evenement);
    }
    // The index of the box in m_contacts decides every rule that follows.
    const auto it = std::find(m_contacts.begin(), m_contacts.end(), objet);
    if (it == m_contacts.end())
        return QDialog::eventFilter(objet, evenement);
    const int i = int(it - m_contacts.begin());
    switch (evenement->type()) {
    case QEvent::KeyPress: {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        const QString t = touche->text();
        // Only keys that type exactly one character are checked against CaractereSaisi.
        if (!tapeUnCaractere(*touche) || t.size() != 1)
            break;
        // When CaractereSaisi gives another code for this box, the key is sent again with that
        // character, keeping its key and modifiers, and the original is swallowed.
        const int code = CaractereSaisi(i, t[0].unicode());
        if (code != t[0].unicode()) {
            QKeyEvent change(QEvent::KeyPress, touche->key(), touche->modifiers(), QString(QChar(code)));
            QCoreApplication::sendEvent(objet, &change);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        // After Right is released in the surname, SautVersPrenom decides from the surname's text
        // whether focus jumps to the first name.
        if (static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Right && SautVersPrenom(39, texte(BoiteNom)))
            m_contacts[BoitePrenom]->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::FocusOut: {
        // A pop-up menu or another window taking the keyboard does not leave the box.
        const Qt::FocusReason raison = static_cast<QFocusEvent *>(evenement)->reason();
        // Only a real departure runs quitteBoite, so opening a box's context menu does not
        // reformat it.
        if (raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason)
            quitteBoite(i);
        break;
    }
    default:
        break;
    }
    // Every event still reaches the box, including any changed or jumped ones.
    return QDialog::eventFilter(objet, evenement);
}
