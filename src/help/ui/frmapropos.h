#pragma once
#include <QDialog>

class LienEtiquette;
class QLabel;
class QPushButton;

// The about box: the maker's notice, a link to the program's web page and "Fermer".
class frmApropos : public QDialog
{
    Q_OBJECT
public:
    explicit frmApropos(QWidget *parent = nullptr);

    static QString titre(); // "Quabrelis Version 1.4"

    QLabel *lblCopyright0() const { return m_notice; }
    LienEtiquette *lblCopyright1() const { return m_lien; }
    QPushButton *cmdAproposAnnuler() const { return m_fermer; }

private:
    QLabel *m_notice = nullptr;
    LienEtiquette *m_lien = nullptr;
    QPushButton *m_fermer = nullptr;
};
