// Marks what the module offers to its clients and plug-ins; everything else in it is hidden.
#pragma once

#define KESTIL_API __attribute__((visibility("default")))
