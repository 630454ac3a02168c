/*
 * Reads the network through the exported connector and prints it to the command line. TestCommand
 * opens the connection, takes the first system and passes its nodes and then its sections to the
 * print functions. It leaves the connection open.
 */
#include "module/test_command.h"

#include "host/editor/command_line.h"
#include "kestil/connector.h"

namespace {

std::wstring NameOf(CKestilEntity* entity) {
    // A section may lack an end node; its name then prints as empty text.
    return entity ? entity->getName() : std::wstring();
}

void PrintNode(int index, CKestilNode& node) {
    acutPrintf(L"\nNode %04d = %s", index, node.getName());

    int type = 0;
    double top = 0.0, bottom = 0.0, width = 0.0, bed = 0.0, wallThickness = 0.0;
    // A node without a manhole gets only its name line.
    if (!node.getManhole(type, top, bottom, width, bed, wallThickness)) return;
    acutPrintf(L"\nManhole: Type = %d, top = %.2f, bottom = %.2f, width = %.2f, bed = %.2f, wallThickness = %.2f", type,
               top, bottom, width, bed, wallThickness);
}

void PrintSection(CKestilSection& section) {
    double startLevel = 0.0, endLevel = 0.0;
    int levelPosition = 0;
    // The results of these getters are not checked, so a level that is not written prints as the
    // initial 0.00.
    section.getStartLevelLine(startLevel);
    section.getEndLevelLine(endLevel);
    section.getLevelLinePosition(levelPosition);

    int kind = 0, buhu = 0;
    double du = 0.0, varval = 0.0, t = 0.0;
    std::wstring pipe, material;
    const bool hasPipe = section.getPipe(kind, pipe, material, du, buhu, varval, t);

    const std::wstring end = NameOf(section.getEndNode());
    const std::wstring start = NameOf(section.getStartNode());
    const std::wstring name = section.getName();
    // The levels are printed only together with a pipe; without one the line names just the
    // section and its nodes.
    if (hasPipe) {
        acutPrintf(L"\nSection %s, N1 = %s, N2 = %s, Pipe = %s (D = %5.2f), ll1 = %5.2f, ll2 = %5.2f, llPos = %d", name,
                   start, end, pipe, du, startLevel, endLevel, levelPosition);
    } else {
        acutPrintf(L"\nSection %s, N1 = %s, N2 = %s - Pipe not set!", name, start, end);
    }
}

}  // namespace

void TestCommand() {
    if (!CKestilConnector::Open()) return;
    std::vector<CKestilSystem*> systems;
    CKestilConnector::GetSystems(systems);
    // The result of GetSystems is not needed, since a failed call leaves the list empty and the
    // command ends here.
    if (systems.empty()) return;

    std::vector<CKestilNode*> nodes;
    CKestilConnector::GetSystemNodes(nodes, systems.front());
    for (int index = 0; CKestilNode * node : nodes) PrintNode(index++, *node);

    std::vector<CKestilSection*> sections;
    CKestilConnector::GetSystemSections(sections, systems.front());
    for (CKestilSection* section : sections) PrintSection(*section);
}
