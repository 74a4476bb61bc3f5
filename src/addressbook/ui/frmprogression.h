#pragma once
#include <QWidget>

class QFrame;

// The bar that grows while the address book is written: 4 twips a record.
class frmProgression : public QWidget
{
    Q_OBJECT
public:
    explicit frmProgression(QWidget *parent = nullptr);
    // The window of the save under way, or nullptr: it lives as long as the save.
    static frmProgression *enCours();
    // Shows the window and paints it before the save, which handles no events, starts.
    void montre();
    // Before record `enregistrement` is written.
    void avance(int enregistrement);
    int gaucheBarre() const { return m_gauche; } // twips

private:
    QWidget *m_boite = nullptr;
    QFrame *m_barre = nullptr;
    int m_gauche = -9000;
};
