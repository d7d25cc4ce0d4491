#pragma once
// The fault-injection service of the tests (graph/FaultInjection.h): each
// fault a function the test sets (empty: none), the clock a function too
// (empty: the steady clock). Installs itself while it lives.
#include "graph/FaultInjection.h"

#include <functional>

class ScriptedFaults : public FaultInjectionService {
public:
    ScriptedFaults() : previous_(&Faults()) { SetFaultInjectionService(this); }
    ~ScriptedFaults() override { SetFaultInjectionService(previous_); }
    ScriptedFaults(const ScriptedFaults&) = delete;
    ScriptedFaults& operator=(const ScriptedFaults&) = delete;

    bool SampleArrayFails() override { return sampleArray && sampleArray(); }
    bool DrawingFails(const Cls9& graph) override { return drawing && drawing(graph); }
    bool UndoStepFails() override { return undoStep && undoStep(); }
    void RunUndoStep(const std::function<void()>& step) override {
        if (undoRun) undoRun(step);
        else step();
    }
    void ViewCompiled(double least, double most) override {
        if (viewCompile) viewCompile(least, most);
    }
    bool PartListFails() override { return partList && partList(); }
    double ClockSeconds() override { return clock ? clock() : FaultInjectionService::ClockSeconds(); }

    std::function<bool()> sampleArray;
    std::function<bool(const Cls9&)> drawing;
    std::function<bool()> undoStep;
    // Runs a way back in place of the service (empty: runs it).
    std::function<void(const std::function<void()>& step)> undoRun;
    std::function<void(double least, double most)> viewCompile;
    std::function<bool()> partList;
    std::function<double()> clock;

private:
    FaultInjectionService* previous_;
};
