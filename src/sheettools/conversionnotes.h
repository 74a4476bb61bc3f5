#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The mark conversion table: every mark from a quarter point up to the scale S, in quarter points,
// and its equivalent on the scale T. Both scales are typed with the decimal comma.
namespace ConversionNotes {

inline constexpr double Limite = 1000.0;

// Typing in either box: digits, the comma, the full stop (which becomes a comma) and Backspace.
bool caractereAdmis(QChar c);
// "Convertir" is offered when both texts are numbers and S's whole part is not 0.
bool convertirActif(const QString &s, const QString &t);
// A box whose value (or, when it is no number, its leading whole part) exceeds 1000 is refused.
bool depasseLimite(const QString &texte);

enum class Boite { Sur, Vers }; // txtVousAvezNoterSur (S), txtNotesAConvertir (T)
// The limit of one box, with its message; false when the box is refused (the caller empties it).
bool ControleLimite(Boite boite, const QString &texte);

struct Table {
    QStringList notes;     // row 0 from column 1: 0,25  0,5  0,75  1 ...
    QStringList converties; // row 1 from column 1
    QString enteteNotes = QStringLiteral("Note obtenue");
    QString enteteConverties; // "Note sur " and T as typed
};
// Nothing when the texts cannot be converted (the button is then disabled) or exceed the limit.
std::optional<Table> convertit(const QString &s, const QString &t);

} // namespace ConversionNotes
