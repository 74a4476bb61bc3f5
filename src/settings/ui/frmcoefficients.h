#pragma once
#include <QDialog>
#include <array>
#include <memory>

class EtatCoefficient;
class EtatVerrouillage;
class FeuilleNotes;
class FlecheCoefficient;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The coefficient dialog and, in lock mode, the lock dialog of the sheet: a thin view over
// EtatCoefficient or EtatVerrouillage. Shown modally; each opening starts from the design state.
class frmCoefficients : public QDialog
{
    Q_OBJECT
public:
    // The coefficient of assignment k of the shown term (a heading's click, or the assignment
    // menu with its two arrows).
    static void montreCoefficient(FeuilleNotes &feuille, int k, bool fleches, QWidget *parent);
    // The lock dialog (toolbar button 11).
    static void montreVerrouillage(FeuilleNotes &feuille, QWidget *parent);

    frmCoefficients(FeuilleNotes &feuille, bool verrouillage, QWidget *parent = nullptr);
    ~frmCoefficients() override;

    bool modeVerrouillage() const { return m_verrou != nullptr; }
    EtatCoefficient *etatCoefficient() const { return m_coef.get(); }
    EtatVerrouillage *etatVerrouillage() const { return m_verrou.get(); }
    void prepare(int k);
    void montreFleches();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void creeCoefficient();
    void creeVerrouillage();
    void rafraichit();
    void clicOk();
    void clicModifier();

    std::unique_ptr<EtatCoefficient> m_coef;
    std::unique_ptr<EtatVerrouillage> m_verrou;
    QLineEdit *m_txtCoefficients = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdAnnuler = nullptr;
    QPushButton *m_cmdModifier = nullptr;
    QLabel *m_lblDevoirSur = nullptr;
    std::array<FlecheCoefficient *, 2> m_fleches{};
    std::array<QCheckBox *, 15> m_cases{};
    std::array<QRadioButton *, 3> m_options{};
};
