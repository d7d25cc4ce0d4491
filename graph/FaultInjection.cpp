/*
 * Keeps the installed fault service behind a pointer that starts at a file-local default and
 * returns to it, so Faults() never dereferences null.
 */
#include "graph/FaultInjection.h"

#include "core/SteadyClock.h"

namespace {
FaultInjectionService none;
FaultInjectionService* current = &none;
} // namespace

double FaultInjectionService::ClockSeconds() { return SteadySeconds(); }

FaultInjectionService& Faults() { return *current; }
void SetFaultInjectionService(FaultInjectionService* service) { current = service ? service : &none; }
