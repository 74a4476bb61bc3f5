#pragma once
#include <QDialog>

class QPushButton;

// The term chooser shown when a class is opened: three terms or "Annuler", nothing else.
class frmChoixTrimestre : public QDialog
{
    Q_OBJECT
public:
    explicit frmChoixTrimestre(QWidget *parent = nullptr);

    // Shows the chooser modally: the term 1..3, or 0 for "Annuler".
    static int choisit(QWidget *parent = nullptr);

    QPushButton *cmdChoixtrimestre(int i) const { return m_boutons[i]; }

public slots:
    // The buttons are the only way out: Escape closes nothing.
    void reject() override {}

private:
    QPushButton *m_boutons[4] = {};
};
