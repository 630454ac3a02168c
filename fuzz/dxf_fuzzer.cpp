// Any bytes as a drawing: they load, or they are refused with a reason.
#include "host/database/database.h"
#include "host/dxf/dxf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    AcDbDatabase database(false);
    try {
        ReadDxf({data, size}, database);
    } catch (const DxfError&) {
    }
    return 0;
}
