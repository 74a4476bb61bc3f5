#pragma once

class QWidget;

// For the start-up benchmark alone, through QUABRELIS_MESURE_DEMARRAGE:
//   "premiere"   the program ends once its first window is shown and painted;
//   "principale" the main window is shown at once, without the splash, and the program ends once
//                it is shown and painted.
// Each prints its word and its resident memory in kB ("principale 41236") on standard output just
// before ending. Unset, nothing changes.
namespace MesureDemarrage {

enum class Mode { Aucune, Premiere, Principale };
Mode mode();
// `principale` is the window to wait for in "principale" mode.
void installe(QWidget *principale);

} // namespace MesureDemarrage
