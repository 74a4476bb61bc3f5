#pragma once
#include "sheet/feuillenotes.h"

#include <QLineEdit>
#include <QPointer>

// A text box of the sheet: it knows which box of the sheet it shows, lets the sheet take the keys
// first, and reports the teacher's typing and the focus it receives. Losing the focus is not reported: the sheet runs a box's
// leave handling only when another box of the sheet takes the focus, never for a modal box.
class BoiteFeuille : public QLineEdit
{
    Q_OBJECT
public:
    BoiteFeuille(FeuilleNotes &feuille, FeuilleNotes::Controle controle, int index, QWidget *parent);

    FeuilleNotes::Controle controle() const { return m_controle; }
    int index() const { return m_index; }

signals:
    void focusRecu(FeuilleNotes::Controle c, int index, Qt::FocusReason raison);
    void saisi(FeuilleNotes::Controle c, int index, const QString &texte);
    // Around the sheet's handling of a key: a focus move it makes is complete only at the end.
    void toucheDebut();
    void toucheFin();
    // A key or a composed text has changed the text or moved the caret (the caret keys count even
    // where it could go no further), and the box has done with it: its caret stands where the next
    // one goes.
    void curseurBouge();
    // A press of the mouse has put the caret.
    void pressee();

protected:
    bool event(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    // Home, End and the arrows along the text: the teacher looks for the caret after them.
    static bool toucheDuCurseur(QEvent *e);

    QPointer<FeuilleNotes> m_feuille;
    FeuilleNotes::Controle m_controle;
    int m_index;
};
