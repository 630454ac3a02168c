// The way in for other modules: the systems of the current drawing, and their nodes and sections.
#pragma once

#include <vector>

#include "kestil/entities.h"
#include "kestil/exceptions.h"
#include "kestil/export.h"
#include "kestil/system.h"

// Stored data that cannot be used raises one of the exceptions of exceptions.h, as a pointer that the catcher deletes.
class KESTIL_API CKestilConnector {
public:
    // Reads the current drawing's network anew, and its systems unless they are held already. Nodes and sections from
    // before are gone. Answers 0, with the reason on the command line, when a stored text is damaged.
    static int Open();

    // 1 while systems are held.
    static int IsOpen();

    // Drops the systems. The nodes and sections stay until the next Open.
    static void Close();

    // Appends the systems in their stored order; 0 when none are held.
    static int GetSystems(std::vector<CKestilSystem*>& systems);

    // Append the entities of the system, or all of them for null, in the order of their GUIDs.
    static void GetSystemNodes(std::vector<CKestilNode*>& nodes, const CKestilSystem* system);
    static void GetSystemSections(std::vector<CKestilSection*>& sections, const CKestilSystem* system);
};
