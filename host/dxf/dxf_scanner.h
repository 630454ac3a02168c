// Cuts the bytes of a text DXF file into records: a type (group 0) and the groups up to the next type.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/dxf/dxf_fields.h"

struct DxfRecord {
    std::string_view type;
    uint32_t line = 0;
    std::vector<DxfGroup> groups;
};

// Throws DxfError for a file of another format, a line that is no group code, and an end before the record "EOF".
class DxfScanner {
public:
    explicit DxfScanner(std::string_view bytes);

    void Read(DxfRecord& record);

private:
    DxfGroup ReadGroup();
    int ReadCode();
    std::string_view ReadLine();

    std::string_view m_rest;
    uint32_t m_line = 0;
    DxfGroup m_nextType{};
};

bool IsDwg(std::string_view bytes);
