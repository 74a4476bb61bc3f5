/*
 * A line edit for one box of the sheet that offers every key to the sheet before Qt handles it,
 * and reports typing, focus, mouse presses and caret moves as signals. keyPressEvent brackets the
 * sheet's handling with toucheDebut and toucheFin; event() compares text, caret and selection
 * before and after Qt's handling to decide on curseurBouge. QPointer guards stop the code from
 * touching a box destroyed during a handler.
 */
#include "sheet/ui/boitefeuille.h"

#include <QKeyEvent>

BoiteFeuille::BoiteFeuille(FeuilleNotes &feuille, FeuilleNotes::Controle controle, int index, QWidget *parent)
    : QLineEdit(parent)
    , m_feuille(&feuille)
    , m_controle(controle)
    , m_index(index)
{
    setFrame(false);
    // Only typing: a text the program sets must not come back as if typed.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { emit saisi(m_controle, m_index, t); });
}

bool BoiteFeuille::event(QEvent *e)
{
    // Before Tab and the other keys Qt takes for itself.
    if (e->type() == QEvent::KeyPress && m_feuille)
        m_feuille->toucheEnfoncee();
    // Only keys and composed text can move the caret; other events pass straight through.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::InputMethod)
        return QLineEdit::event(e);
    const QString avant = text();
    const int curseur = cursorPosition();
    const int debut = selectionStart();
    const int longueur = selectionLength();
    // The sheet's handling inside Qt's dispatch may destroy this box; moi says whether its state
    // can still be read.
    QPointer<BoiteFeuille> moi(this);
    const bool traite = QLineEdit::event(e);
    if (moi
        && (text() != avant || cursorPosition() != curseur || selectionStart() != debut || selectionLength() != longueur
            || toucheDuCurseur(e)))
        emit curseurBouge();
    return traite;
}

bool BoiteFeuille::toucheDuCurseur(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(e)->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

void BoiteFeuille::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    emit focusRecu(m_controle, m_index, e->reason());
}

void BoiteFeuille::keyPressEvent(QKeyEvent *e)
{
    if (!m_feuille) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Where the selection starts, as the sheet reads the caret.
    const int curseur = hasSelectedText() ? selectionStart() : cursorPosition();
    // With the text "12" and the caret at 2, the key reports that it is at the end and not at the
    // start; an empty box reports both.
    FeuilleNotes::Frappe frappe{e->key(), e->text(), curseur == 0, curseur == text().size()};
    QPointer<BoiteFeuille> moi(this);
    emit toucheDebut();
    const bool prise = m_feuille->touche(m_controle, m_index, frappe);
    if (!moi)
        return;
    emit toucheFin();
    // A key the sheet took never reaches the line edit.
    if (prise) {
        e->accept();
        return;
    }
    if (frappe.texte == e->text()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The sheet changed the character typed (a "." becomes a ","): the box takes that one.
    QKeyEvent change(e->type(), e->key(), e->modifiers(), frappe.texte, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&change);
    // The substitute event's acceptance is carried back to the real one.
    e->setAccepted(change.isAccepted());
}

void BoiteFeuille::keyReleaseEvent(QKeyEvent *e)
{
    if (m_feuille)
        m_feuille->relache(m_controle, m_index);
    QLineEdit::keyReleaseEvent(e);
}

void BoiteFeuille::mousePressEvent(QMouseEvent *e)
{
    // A press may destroy the box; pressee is emitted only if it survives.
    QPointer<BoiteFeuille> moi(this);
    QLineEdit::mousePressEvent(e);
    if (moi)
        emit pressee();
}
