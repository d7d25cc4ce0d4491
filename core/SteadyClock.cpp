/*
 * Gives steady_clock's time since its epoch in fractional seconds.
 */
#include "core/SteadyClock.h"

#include <chrono>

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
