/*
 * Cuts a list of groups into slices at each group of the given code; groups before the first such
 * group go in no slice, and without one the result is empty.
 */
#include "host/dxf/dxf_runs.h"

#include <algorithm>

std::vector<DxfFields> RunsOf(const DxfFields& fields, int code) {
    const auto startsRun = [code](const DxfGroup& group) { return group.code == code; };
    std::vector<DxfFields> runs;
    for (const DxfGroup* first = std::find_if(fields.begin(), fields.end(), startsRun); first != fields.end();) {
        const DxfGroup* last = std::find_if(first + 1, fields.end(), startsRun);
        runs.push_back(fields.Slice(first, last));
        first = last;
    }
    return runs;
}
