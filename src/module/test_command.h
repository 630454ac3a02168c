// The diagnostic command "test".
#pragma once

// Prints the nodes, manholes and sections of the current drawing's first system, as any client would read them.
void TestCommand();
