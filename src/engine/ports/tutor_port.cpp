#include "engine/ports/tutor_port.h"

namespace {
TTutorPort silentTutor;
TTutorPort* current = nullptr;
}  // namespace

void fnSetTutorPort(TTutorPort* port) { current = port; }
TTutorPort& fnTutorPort() { return current ? *current : silentTutor; }
