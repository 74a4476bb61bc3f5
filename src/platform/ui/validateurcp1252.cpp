/*
 * Keeps what is typed, pasted, dropped or committed by an input method within what Cp1252 can
 * store. ValidateurCp1252 judges a whole text. RegleLigne filters the events of a line edit, or of
 * an editable combo and its line. BoiteTexteCp1252 overrides the same handlers in a plain text
 * box. A paste that needs cleaning goes through Cp1252::nettoieCollage and is inserted by this
 * code, then signaleLaisses shows one message naming what was left out. A clean paste is left to
 * the box's own handling.
 */
#include "platform/ui/validateurcp1252.h"
#include "common/cp1252.h"
#include "platform/dialogues.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <optional>

QValidator::State ValidateurCp1252::validate(QString &texte, int &) const
{
    // A one-line box refuses codes below 0x20 and 0x7F, so a pasted tab (0x09) or line break makes
    // the whole text Invalid before the Cp1252 test.
    if (m_uneLigne && std::any_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return Invalid;
    return Cp1252::peutEtreStocke(texte) ? Acceptable : Invalid;
}

namespace {

// A key's text that types something the file cannot hold. Control characters are keys with a
// meaning of their own (Enter, Backspace, Tab): the box decides what they do.
bool tapeUnRefuse(const QString &texte)
{
    // toUcs4 turns a surrogate pair into one code point, so a character outside the BMP is tested
    // whole, not as two halves.
    for (char32_t c : texte.toUcs4())
        if (QChar::isPrint(c) && !Cp1252::peutEtreTape(c))
            return true;
    return false;
}

void signaleLaisses(const Cp1252::TexteColle &r, const QString &titre)
{
    if (!r.laisses.isEmpty())
        Plateforme::dialogues().message(Cp1252::messageCaracteresLaisses(r.laisses), Dialogues::OK,
                                        Dialogues::Exclamation, titre);
}

// An input method's committed text: the characters the file cannot hold are dropped.
bool filtreSaisieMethode(QWidget *boite, QInputMethodEvent *e)
{
    if (!tapeUnRefuse(e->commitString()))
        return false;
    QString garde;
    // Non-printing characters are kept, so only printable characters the file cannot hold are
    // removed.
    for (char32_t c : e->commitString().toUcs4())
        if (!QChar::isPrint(c) || Cp1252::peutEtreTape(c))
            garde.append(QString::fromUcs4(&c, 1));
    // The cleaned copy keeps the preedit and attributes. Sent to a BoiteTexteCp1252, it comes back
    // through inputMethodEvent, where its commit string now passes, so the base class handles it
    // and the recursion ends.
    QInputMethodEvent change(e->preeditString(), e->attributes());
    change.setCommitString(garde, e->replacementStart(), e->replacementLength());
    QCoreApplication::sendEvent(boite, &change);
    return true;
}

// "Coller" of a line edit's own menu: named in newer Qt, known by its text in older ones.
QAction *actionColler(const QMenu *menu)
{
    // The translated text is compared without what follows a tab, the shortcut shown beside it.
    const QString coller = QLineEdit::tr("&Paste");
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section(u'\t', 0, 0) == coller)
            return a;
    return nullptr;
}

// Watches one line edit; parented to it, it goes with it.
class RegleLigne : public QObject
{
public:
    RegleLigne(QLineEdit *boite, const QString &titre) : QObject(boite), m_boite(boite), m_titre(titre) {}

    // Watches the box, and the combo box that hands its keys on to it without the box's filters.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Of the combo box's own events, only keys and input-method text are handled, as for the
        // line.
        if (o != m_boite && e->type() != QEvent::KeyPress && e->type() != QEvent::InputMethod)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            // The paste shortcut is tested first: when the clipboard is clean, false lets the box
            // paste it itself.
            if (k->matches(QKeySequence::Paste))
                return colleSiBesoin(QApplication::clipboard()->text());
            return tapeUnRefuse(k->text());
        }
        case QEvent::InputMethod:
            return filtreSaisieMethode(m_boite, static_cast<QInputMethodEvent *>(e));
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            QClipboard *presse = QApplication::clipboard();
            // A middle click pastes the selection only where the platform has one; a read-only box
            // keeps its default behaviour.
            if (m->button() != Qt::MiddleButton || !presse->supportsSelection() || m_boite->isReadOnly())
                return false;
            const std::optional<Cp1252::TexteColle> r = nettoyage(presse->text(QClipboard::Selection));
            if (!r)
                return false;
            // Deselecting first makes the paste go in at the click point rather than replace the
            // selection.
            m_boite->deselect();
            m_boite->setCursorPosition(m_boite->cursorPositionAt(m->position().toPoint()));
            colle(*r);
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            const std::optional<Cp1252::TexteColle> r =
                d->mimeData()->hasText() ? nettoyage(d->mimeData()->text()) : std::nullopt;
            if (!r)
                return false;
            QMimeData propre;
            propre.setText(r->texte);
            // The drop is sent again with the cleaned text; its action and acceptance are copied
            // back so the drag's source sees the outcome.
            QDropEvent change(d->position(), d->possibleActions(), &propre, d->buttons(), d->modifiers());
            QCoreApplication::sendEvent(m_boite, &change);
            d->setDropAction(change.dropAction());
            d->setAccepted(change.isAccepted());
            signaleLaisses(*r, m_titre);
            return true;
        }
        case QEvent::ContextMenu: {
            if (m_boite->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            // The menu's "Coller" pastes under the rule too.
            QMenu *menu = m_boite->createStandardContextMenu();
            // The menu is created on each request and deletes itself when closed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (QAction *coller = actionColler(menu)) {
                // The box's own paste slot is cut off, so only the cleaned paste runs; this one
                // cleans even a clean clipboard.
                disconnect(coller, &QAction::triggered, m_boite, nullptr);
                connect(coller, &QAction::triggered, this,
                        [this] { colle(Cp1252::nettoieCollage(QApplication::clipboard()->text(), true)); });
            }
            menu->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The paste cleaned, or nothing when it needs no cleaning: a clean paste goes through the
    // box's own handling (its keys, its length).
    static std::optional<Cp1252::TexteColle> nettoyage(const QString &source)
    {
        Cp1252::TexteColle r = Cp1252::nettoieCollage(source, true);
        // For example "abc" comes back unchanged with nothing left out, so nullopt hands it to the
        // box.
        if (r.texte == source && r.laisses.isEmpty())
            return std::nullopt;
        return r;
    }

    bool colleSiBesoin(const QString &source)
    {
        if (m_boite->isReadOnly())
            return false;
        const std::optional<Cp1252::TexteColle> r = nettoyage(source);
        if (!r)
            return false;
        colle(*r);
        return true;
    }

    void colle(const Cp1252::TexteColle &r)
    {
        if (m_boite->isReadOnly())
            return;
        // An empty cleaned text still replaces a selection: pasting only refused characters over a
        // selection deletes it.
        if (!r.texte.isEmpty() || m_boite->hasSelectedText())
            m_boite->insert(r.texte);
        signaleLaisses(r, m_titre);
    }

    QLineEdit *m_boite;
    QString m_titre;
};

class MoletteAvecFocus : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Wheel events on a combo without focus are stopped here.
        if (e->type() != QEvent::Wheel || static_cast<QWidget *>(o)->hasFocus())
            return false;
        e->ignore(); // for the window under it
        return true;
    }
};

} // namespace

void appliqueRegleTexte(QLineEdit *boite, const QString &titre)
{
    boite->installEventFilter(new RegleLigne(boite, titre));
}

void appliqueRegleTexte(QComboBox *boite, const QString &titre)
{
    // A combo that is not editable has no line, and nothing is applied.
    if (!boite->lineEdit())
        return;
    auto *regle = new RegleLigne(boite->lineEdit(), titre);
    boite->lineEdit()->installEventFilter(regle);
    // The same filter object watches the combo, which forwards keys to its line without the line's
    // filters.
    boite->installEventFilter(regle);
}

void moletteAvecFocus(QComboBox *boite)
{
    // StrongFocus keeps the wheel from giving the combo focus, which would let the next turn
    // change it.
    boite->setFocusPolicy(Qt::StrongFocus);
    boite->installEventFilter(new MoletteAvecFocus(boite));
}

BoiteTexteCp1252::BoiteTexteCp1252(bool uneLigne, const QString &titre, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_uneLigne(uneLigne)
    , m_titre(titre)
{
}

void BoiteTexteCp1252::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source)
        return;
    // The one-line flag decides how line breaks of the paste are kept or turned into blanks.
    const Cp1252::TexteColle r = Cp1252::nettoieCollage(source->text(), m_uneLigne);
    insertPlainText(r.texte);
    signaleLaisses(r, m_titre);
}

void BoiteTexteCp1252::keyPressEvent(QKeyEvent *e)
{
    // The paste key goes on to the base class, which reaches insertFromMimeData and is cleaned
    // there.
    if (tapeUnRefuse(e->text()) && !e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void BoiteTexteCp1252::inputMethodEvent(QInputMethodEvent *e)
{
    if (filtreSaisieMethode(this, e))
        return;
    QPlainTextEdit::inputMethodEvent(e);
}
