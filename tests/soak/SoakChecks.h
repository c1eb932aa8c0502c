#pragma once

#include <QString>

namespace skerrow {

class Program;

// What must hold of the game between any two events, whatever happened before: the
// screen state read back from the controls, the play field's geometry, the options menu
// and the high-score table. Returns the first rule that is broken, or an empty text.
QString CheckGameState(const Program &program);

} // namespace skerrow
