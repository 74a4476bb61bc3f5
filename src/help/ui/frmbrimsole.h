#pragma once
#include <QDialog>

class NavigateurWeb;
class QMenuBar;

// The web page window: the program's web page in an embedded browser, loaded anew at each opening.
// It lives in its own program, quabrelis-web (PageWeb starts it), with the browser engine.
class frmBrimsole : public QDialog
{
    Q_OBJECT
public:
    explicit frmBrimsole(QWidget *parent = nullptr);
    // Another address, for a test that has no page of its own to show.
    frmBrimsole(const QString &adresse, QWidget *parent);

    NavigateurWeb *WebBrowser1() const { return m_navigateur; }
    QMenuBar *barreMenus() const { return m_menus; }

protected:
    void resizeEvent(QResizeEvent *evenement) override;

private:
    QMenuBar *m_menus = nullptr;
    QWidget *m_client = nullptr;
    NavigateurWeb *m_navigateur = nullptr;
};
