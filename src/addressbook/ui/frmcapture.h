#pragma once
#include "addressbook/carnet.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The entry dialog of a correspondent: new, or bound to the record that "Modifier" loaded.
class frmCapture : public QDialog
{
    Q_OBJECT
public:
    explicit frmCapture(QWidget *parent = nullptr);

    // Fills the boxes from a record and turns OK into "Modifier", bound to that record: OK changes
    // it wherever it has moved meanwhile.
    void ChargeFiche(int enregistrement, const modAgenda::FicheCorrespondant &fiche);
    bool enModification() const;

    QComboBox *Combo1() const { return m_titre; }
    QWidget *txtContact(int i) const { return m_contacts[size_t(i)]; }
    QComboBox *cmbVille(int i) const { return m_villes[size_t(i)]; }
    QPushButton *cmdCaptureOK() const { return m_ok; }
    QPushButton *cmdCaptureAnnuler() const { return m_annuler; }
    QString texte(int i) const;
    void fixeTexte(int i, const QString &texte);

    // What the boxes hold, as the book takes it.
    modAgenda::EntreeCorrespondant entree() const;
    // The boxes differ from what the dialog opened with.
    bool modifiee() const;
    // OK: the entry goes into the book and the dialog closes; false when refused (said in a message).
    bool valide();

signals:
    // The entry went into the book; its page is to be shown.
    void enregistre(const modAgenda::ResultatEntree &resultat);
    // The entry was refused; the page of the letter it names, a full one, is to be shown all the same.
    void refusee(const modAgenda::ResultatEntree &resultat);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void quitteBoite(int i);

    QComboBox *m_titre = nullptr;
    std::array<QWidget *, 17> m_contacts{};
    std::array<QComboBox *, 2> m_villes{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_annuler = nullptr;
    QPushButton *m_effacer = nullptr;
    QRadioButton *m_optTitre = nullptr;
    int m_enregistrement = -1;
    modAgenda::FicheCorrespondant m_chargee{};
    modAgenda::EntreeCorrespondant m_initiale{};
};
