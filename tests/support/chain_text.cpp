/*
 * Turns a result-buffer chain into one line of text, item by item: the group code, an equals sign
 * and the value, whose form follows the kind of the code.
 */
#include "tests/support/chain_text.h"

#include "host/os/format.h"
#include "host/os/unicode.h"

namespace {

CString ValueText(const resbuf& item) {
    const auto& value = item.resval;
    // The values share one union, so the group code has to decide which member is read.
    switch (KindOfGroup(item.restype)) {
    // A code without a value gives an empty text, so the item still shows as its code and an
    // equals sign.
    case GroupKind::None: break;
    case GroupKind::Text: return TextOf(item);
    case GroupKind::Bytes: return FromUtf8(BytesOf(item));
    case GroupKind::Point: return FormatText(L"(%.17g,%.17g,%.17g)", value.rpoint[0], value.rpoint[1], value.rpoint[2]);
    // Seventeen digits keep any two different doubles apart, at the price that 0.1 shows as
    // 0.10000000000000001.
    case GroupKind::Real: return FormatText(L"%.17g", value.rreal);
    case GroupKind::Int16: return FormatText(L"%d", value.rint);
    case GroupKind::Int32: return FormatText(L"%d", value.rlong);
    case GroupKind::Int64: return FormatText(L"%lld", value.mnInt64);
    case GroupKind::Name: return AcDbObjectId().setFromOldId(value.rlname[0]).handle().ascii();
    }
    return {};
}

}  // namespace

std::string ChainText(resbuf* chain) {
    CString text;
    // The wrapper owns the chain and lives until the loop ends, so the caller must not use or free
    // the chain afterwards.
    for (const resbuf& item : ResbufChain(chain)) {
        AppendFormat(text, text.IsEmpty() ? L"%d=%s" : L" %d=%s", item.restype, ValueText(item));
    }
    return ToUtf8(text);
}
