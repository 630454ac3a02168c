// Calls on the active document through the host's automation interface.
#pragma once

// What both calls answer, whatever happened.
inline constexpr int kAutomationDone = 5;

// Asks the active document, if there is one, to redraw its drawing.
int InvokeActiveDocumentMethod();

int ActiveDocumentNoOp();
