// What the writers of stored XML share: formatted pieces on a stream, and the whole as a text.
#pragma once

#include <sstream>
#include <string_view>

#include "host/os/format.h"

template <class... Arguments>
void WriteFormatted(std::wostream& out, std::wstring_view format, const Arguments&... arguments) {
    out << FormatText(format, arguments...).View();
}

// What the model's WriteXml writes.
template <class Model>
CString XmlTextOf(const Model& model) {
    std::wostringstream out;
    model.WriteXml(out);
    return out.view();
}
