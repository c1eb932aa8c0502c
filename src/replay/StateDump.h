#pragma once

#include "platform/Platform.h"

#include <QString>

namespace skerrow {

class Program;
class Form;
class MemorySettingsStore;

// The state line of the headless runner: one JSON object, keys in a fixed order.
QString DumpState(const Program &program, const MemorySettingsStore &store, const Form *dialog,
                  bool running, WindowState windowState);

} // namespace skerrow
