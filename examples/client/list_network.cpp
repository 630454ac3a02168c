// A client module. Its command "network" lists the sections of every system with their fall:
//
//     build/release/bin/kestil-host --module build/release/bin/ListNetwork.arx examples/mill-lane.dxf network
#include "host/editor/application.h"
#include "host/editor/command_line.h"
#include "kestil/connector.h"

static void ListNetwork() {
    std::vector<CKestilSystem*> systems;
    // Without an open connector or its systems the command ends and prints nothing.
    if (!CKestilConnector::Open() || !CKestilConnector::GetSystems(systems)) return;
    for (CKestilSystem* system : systems) {
        std::vector<CKestilSection*> sections;
        CKestilConnector::GetSystemSections(sections, system);
        acutPrintf(L"\n%s: %d sections", system->getName(), sections.size());
        for (CKestilSection* section : sections) {
            double start = 0.0, end = 0.0;
            // A section that lacks a level at either end is left out here, though the count above
            // includes it.
            if (!section->getStartLevelLine(start) || !section->getEndLevelLine(end)) continue;
            // From 101.50 to 101.20 is a fall of 0.30 m; a section that rises shows a negative
            // one.
            acutPrintf(L"\n  %s falls %.2f m", section->getName(), start - end);
        }
    }
}

class ListNetworkApp final : public AcRxArxApp {
public:
    ListNetworkApp() : AcRxArxApp({{L"Examples", L"network", L"network", ACRX_CMD_MODAL, ListNetwork}}) {}

    void RegisterServerComponents() override {}
};

// Provides the entry point through which the host sends its messages to the module.
IMPLEMENT_ARX_ENTRYPOINT(ListNetworkApp);
