/*
 * Runs a modal dialog that moves one series of marks to another position. Choosing one of ten
 * series in the combo passes it to DeplacementNotes m_regles, highlights that series' column on
 * the sheet through the m_boiteNote callback, and enables only the positions and the Déplacer
 * button that m_regles allows. A click on a position or on Déplacer goes to m_regles, and the
 * buttons are then updated again. done() removes the highlight and calls Ferme, whichever way the
 * dialog closes.
 */
#include "sheettools/ui/frmdeplacernotes.h"
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"
#include "sheet/feuillenotes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Affichage::rectangle;
using C = FeuilleNotes::Controle;

frmDeplacerNotes::frmDeplacerNotes(FeuilleNotes &feuille, BoiteNote boiteNote, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_regles(feuille)
    , m_boiteNote(std::move(boiteNote))
{
    setObjectName(QStringLiteral("frmDeplacerNotes"));
    setWindowTitle(QStringLiteral("Quabrelis - Déplacer une série de notes"));
    setFixedSize(Affichage::pixels(5865), Affichage::pixels(2595));

    auto *cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("Picture1"));
    cadre->setGeometry(rectangle(0, 0, 5895, 2655));
    auto *libelle0 = new QLabel(QStringLiteral("Déplacer la "), cadre);
    libelle0->setObjectName(QStringLiteral("lblDeplacer0"));
    libelle0->setGeometry(rectangle(0, 720, 975, 375));
    libelle0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_combo = new QComboBox(cadre);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(rectangle(840, 720, 2055, 315));
    for (int s = 0; s < 10; ++s)
        m_combo->addItem(DeplacementNotes::libelleSerie(s));
    // No series is selected at first, so the positions and Déplacer stay disabled until the user
    // chooses one.
    m_combo->setCurrentIndex(-1);
    connect(m_combo, &QComboBox::activated, this, &frmDeplacerNotes::serieChoisie);
    auto *libelle1 = new QLabel(QStringLiteral("vers la"), cadre);
    libelle1->setObjectName(QStringLiteral("lblDeplacer1"));
    libelle1->setGeometry(rectangle(2925, 720, 735, 255));
    libelle1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *positions = new QWidget(cadre);
    positions->setObjectName(QStringLiteral("Picture2"));
    positions->setGeometry(rectangle(3480, 0, 2415, 2535));
    auto *groupe = new QButtonGroup(this);
    for (int g = 0; g < 10; ++g) {
        auto *o = new QRadioButton(DeplacementNotes::libellePosition(g), positions);
        o->setObjectName(QStringLiteral("optDeplacerNotes%1").arg(g));
        // Options are 240 twips apart; options 5 to 8 are 255 twips high and the others 195.
        o->setGeometry(rectangle(240, 240 * g, 2295, g >= 5 && g <= 8 ? 255 : 195));
        o->setEnabled(false);
        groupe->addButton(o, g);
        m_positions[size_t(g)] = o;
    }
    // As high as the font asks, where the next option or the picture's bottom leaves room.
    for (int g = 0; g < 10; ++g) {
        QRadioButton *o = m_positions[size_t(g)];
        // The room is the gap down to the next option or, for the last one, to the bottom of the
        // picture.
        const int place = (g < 9 ? m_positions[size_t(g + 1)]->y() : positions->height()) - o->y();
        // An option grows towards the height its font needs, but never past that room and never
        // below its drawn height.
        o->resize(o->width(), std::max(o->height(), std::min(o->sizeHint().height(), place)));
    }
    // The button id is the position index g given to ChoisitPosition.
    connect(groupe, &QButtonGroup::idClicked, this, [this](int g) {
        m_regles.ChoisitPosition(g);
        afficheEtat();
    });

    const char *const libelles[2] = {"Déplacer", "Fermer"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(libelles[i]), cadre);
        b->setObjectName(QStringLiteral("cmdDeplacer%1").arg(i));
        b->setGeometry(rectangle(240 + 1200 * i, 2040, 855, 255));
        b->setAutoDefault(false);
        m_boutons[size_t(i)] = b;
    }
    // Disabled until m_regles.deplacerActif() allows the move.
    m_boutons[0]->setEnabled(false);
    connect(m_boutons[0], &QPushButton::clicked, this, &frmDeplacerNotes::deplacer);
    connect(m_boutons[1], &QPushButton::clicked, this, &frmDeplacerNotes::fermer);
}

// s is a 0-based series and its sheet column is s + 1, over 50 pupil rows. Nothing is painted when
// there is no callback or when s is negative, and each box the callback does not return is
// skipped.
void frmDeplacerNotes::peintColonne(int s, bool enEvidence)
{
    if (!m_boiteNote || s < 0)
        return;
    const QColor couleur = enEvidence ? QGuiApplication::palette().color(QPalette::Highlight)
                                      : Affichage::couleur(CouleursVB::FondFenetre);
    for (int p = 0; p < 50; ++p)
        if (QWidget *w = m_boiteNote(FeuilleNotes::indexNote(s + 1, p))) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Base, couleur);
            w->setPalette(pal);
        }
}

void frmDeplacerNotes::serieChoisie(int s)
{
    // One column highlighted at a time: the one of the series last chosen.
    for (int k = 0; k < 10; ++k)
        peintColonne(k, false);
    // m_regles decides which column is highlighted, and colonneEnEvidence reports it.
    m_regles.ChoisitSerie(s);
    peintColonne(m_regles.colonneEnEvidence(), true);
    afficheEtat();
}

void frmDeplacerNotes::deplacer()
{
    // After the move, which positions and whether Déplacer are enabled is read again from
    // m_regles.
    m_regles.Deplace();
    afficheEtat();
}

void frmDeplacerNotes::fermer()
{
    // accept() reaches done(), which removes the highlight.
    accept();
}

void frmDeplacerNotes::afficheEtat()
{
    for (int g = 0; g < 10; ++g)
        m_positions[size_t(g)]->setEnabled(m_regles.positionActive(g));
    m_boutons[0]->setEnabled(m_regles.deplacerActif());
}

void frmDeplacerNotes::done(int r)
{
    // The highlight is removed before Ferme, while colonneEnEvidence still gives the column.
    peintColonne(m_regles.colonneEnEvidence(), false);
    m_regles.Ferme();
    QDialog::done(r);
}
