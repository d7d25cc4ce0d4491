#pragma once
// The seconds of a steady clock since some fixed start.
double SteadySeconds();
