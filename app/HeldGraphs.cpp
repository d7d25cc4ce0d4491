#include "app/HeldGraphs.h"

#include "core/Globals.h"
#include "graph/Cls9.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"

#include <unordered_set>

std::int64_t HeldGraphBytes(std::optional<std::int32_t> id) {
    GraphMemory held(FrameCount);
    // A document graph and the view's are often one object: counted once.
    std::unordered_set<const Cls9*> counted;
    for (const GraphCollection* graphs : {&VisibleScene.FunSurfs, &DocumentScene.FunSurfs})
        for (const auto& e : *graphs) {
            if ((id && e.graph->ID != *id) || !counted.insert(e.graph.get()).second) continue;
            if (graphs == &VisibleScene.FunSurfs) held.AddShown(*e.graph);
            held.AddSampled(*e.graph);
        }
    // The axes are drawn again with whatever stays.
    return held.samples + held.ListBytes() - (held.anyShown ? held.axes : 0);
}
