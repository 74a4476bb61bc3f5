#pragma once
#include <QUrl>
#include <QWidget>

class QMenu;
class QWebEngineView;

// The embedded web browser: one page, told where to go. A page that cannot be reached is
// the browser's business: it shows its own error page and stays usable. Its right-click menu
// has only what can be said in French: the engine's own is in English.
class NavigateurWeb : public QWidget
{
    Q_OBJECT
public:
    explicit NavigateurWeb(QWidget *parent = nullptr);
    ~NavigateurWeb() override;

    // Starts the navigation and returns at once; the page loads in the background.
    void navigue(const QString &adresse);
    // What it was last asked to show, and how many times it was asked.
    QUrl adresseDemandee() const { return m_adresse; }
    int navigations() const { return m_navigations; }
    QWebEngineView *vue() const { return m_vue; }
    // The right-click menu, built anew each time (its entries follow the history).
    QMenu *menuContextuel();

signals:
    void chargementTermine(bool reussi);

private:
    QWebEngineView *m_vue = nullptr;
    QUrl m_adresse;
    int m_navigations = 0;
};
