// A chain of result buffers as one line that a test can compare.
#pragma once

#include "host/database/resbuf.h"
#include "host/os/format.h"

// Such as "1001:APP 1040:2.5 1010:1,2,3".
inline CString Describe(const ResbufChain& chain) {
    CString text;
    for (const resbuf& item : chain) {
        AppendFormat(text, L" %d:", item.restype);
        const auto& value = item.resval;
        switch (KindOfGroup(item.restype)) {
        case GroupKind::Point:
            AppendFormat(text, L"%g,%g,%g", value.rpoint[0], value.rpoint[1], value.rpoint[2]);
            break;
        case GroupKind::Real: AppendFormat(text, L"%g", value.rreal); break;
        case GroupKind::Int16: AppendFormat(text, L"%d", value.rint); break;
        case GroupKind::Int32: AppendFormat(text, L"%d", value.rlong); break;
        default: text += TextOf(item);
        }
    }
    return text.Mid(1);
}
