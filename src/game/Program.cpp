#include "game/Program.h"

#include "platform/Platform.h"

namespace skerrow {

Program::Program(Platform &services) : platform(services), frmMain(*this) {}

Program::~Program() = default;

} // namespace skerrow
