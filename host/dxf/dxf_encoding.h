// How a DXF file holds its texts: as UTF-8 from R2007, and before that in a code page with \U+XXXX escapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/dxf/dxf_fields.h"
#include "host/os/code_page.h"

// Until the header says otherwise, a file is an old one in the process's ANSI code page.
class DxfEncoding {
public:
    // The values of $ACADVER and $DWGCODEPAGE, such as "AC1015" and "ANSI_1252".
    void SetVersion(std::string_view version);
    void SetCodePage(std::string_view name);

    // The value itself where that is UTF-8 already, else a view of the buffer. Throws DxfError for a text that needs a
    // code page which the host lacks.
    std::string_view Utf8Of(const DxfGroup& group, std::string& buffer) const;

private:
    bool m_isUtf8 = false;
    std::optional<CodePage> m_codePage = AnsiCodePage();
};
