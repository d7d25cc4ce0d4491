#pragma once
// Where tests make the program fail as it would on a machine without memory,
// or see time pass as they choose: one service, as the program's other
// services, whose default fails nothing and reads the steady clock. Tests
// install their own (tests/support/RecordingServices.h: ScriptedFaults) while
// it lives.
#include <functional>

class Cls9;

class FaultInjectionService {
public:
    virtual ~FaultInjectionService() = default;
    // Asked before each sample array a sampling makes: true makes that
    // allocation fail as when memory runs out.
    virtual bool SampleArrayFails() { return false; }
    // Asked as each graph's drawing begins: true raises std::bad_alloc there,
    // as when memory runs out while its list is compiled.
    virtual bool DrawingFails(const Cls9& /*graph*/) { return false; }
    // Asked as a change of the scene registers each of its ways back
    // (dialogs/SceneChange.h): true makes that registration fail as when
    // memory runs out.
    virtual bool UndoStepFails() { return false; }
    // Runs each way back of a change being taken back (its steps, last
    // first): a test's runs it within a watch of its own (what it allocates),
    // or raises in its place as a way back that failed would.
    virtual void RunUndoStep(const std::function<void()>& step) { step(); }
    // Runs in every list the window compiles again for a view (a new view,
    // or the lists' own after that failed), after its graphs, with the view's
    // least and most magnification: what it raises fails that compile as a
    // failure of the graphs' drawing would.
    virtual void ViewCompiled(double /*least*/, double /*most*/) {}
    // Asked as each part of a picture recorded in parts opens its list: true
    // makes GL give no list, as when it has no memory for one.
    virtual bool PartListFails() { return false; }
    // The clock that paints and compiles are measured by (seconds).
    virtual double ClockSeconds();
};

// The installed service (the one that fails nothing unless another is installed).
FaultInjectionService& Faults();
// Installs `service` (not owned); nullptr restores the default.
void SetFaultInjectionService(FaultInjectionService* service);
