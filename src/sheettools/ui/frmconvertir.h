#pragma once
#include <QMainWindow>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Convertions de notes": a stand-alone tool, modeless, that lists every mark of one scale in
// quarter points with its equivalent on another scale. It reads and writes nothing of the class.
class frmConvertir : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmConvertir(QWidget *parent = nullptr);

    // The menus "Convertir": the window shown centred on the window that opened it, or the one
    // already open brought forward.
    static frmConvertir *montre(QWidget *parent);
    static frmConvertir *ouverte();

    QLineEdit *txtVousAvezNoterSur() const { return m_sur; }
    QLineEdit *txtNotesAConvertir() const { return m_vers; }
    QPushButton *cmdConvertir() const { return m_convertir; }
    QTableWidget *MSFlexGrid1() const { return m_grille; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void convertir();
    // False when the box was over the limit: it is then emptied and has the focus back.
    bool controle(QLineEdit *boite);
    void rempliGrille(int colonnes);

    QLineEdit *m_sur = nullptr;
    QLineEdit *m_vers = nullptr;
    QPushButton *m_convertir = nullptr;
    QTableWidget *m_grille = nullptr;
    bool m_controleEnCours = false;
};
