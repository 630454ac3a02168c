// The groups of one object of a DXF file, as its class reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/database/group_list.h"
#include "host/geometry/point.h"
#include "host/geometry/vector.h"

class AcDbDictionary;
class AcRxClass;
class DxfLoader;

// A code and its value, which points into the file's bytes. A value that is not a number of the asked kind ends the
// reading with a DxfError.
struct DxfGroup {
    int code;
    uint32_t line;  // of the value
    std::string_view value;

    double Real() const;
    int32_t Int() const;
    int64_t Int64() const;
    AcDbHandle Handle() const;
    // Whether the value is the null handle's text, which no digit but 0 spells.
    bool IsNullHandle() const;

    // The handle of the object that a pointer group names. Some programs write a name there instead, such as
    // "Standard" for a dimension style's text style: a value that is not a handle names nothing.
    AcDbHandle Pointer() const;

    std::string Bytes() const;

    // The value without outer blanks, for keywords.
    std::string_view Word() const;
};

// Lookups answer the first group of a code, or the fallback. Classes whose groups repeat walk them instead.
class DxfFields {
public:
    DxfFields(std::span<const DxfGroup> groups, DxfLoader& loader) : m_groups(groups), m_loader(&loader) {}

    const DxfGroup* begin() const { return m_groups.data(); }
    const DxfGroup* end() const { return m_groups.data() + m_groups.size(); }

    // The groups between two of them.
    DxfFields Slice(const DxfGroup* first, const DxfGroup* last) const { return {{first, last}, *m_loader}; }

    // The groups between this subclass marker and the next; all of them when the marker is missing, as in R12.
    DxfFields Subclass(std::string_view marker) const;

    const DxfGroup* Find(int code) const;
    bool Has(int code) const { return Find(code) != nullptr; }

    double Real(int code, double fallback = 0.0) const;
    int32_t Int(int code, int32_t fallback = 0) const;
    double Angle(int code, double fallback = 0.0) const;  // degrees in the file, radians here
    CString Text(int code) const;
    CString Text(const DxfGroup& group) const;

    // From the groups code, code + 10 and code + 20.
    AcGePoint3d Point(int code, const AcGePoint3d& fallback = {}) const;
    AcGeVector3d Vector(int code, const AcGeVector3d& fallback = {}) const;

    // The object that a pointer group names. It may come later in the file, or never: then the id stays invalid. A
    // value that is not a handle gives the null id.
    AcDbObjectId Id(int code) const;
    AcDbObjectId Id(const DxfGroup& group) const;
    // The same for the pointer of a dictionary's entry, which is told of when the read ends and it names no object.
    AcDbObjectId EntryId(const AcDbDictionary& dictionary, const DxfGroup& key, const DxfGroup& pointer) const;

    // The record that the group names, such as `Symbol<AcDbBlockTable>(2)`; it is created when the file has not
    // defined it so far. Null when the group is missing or empty.
    template <class Table>
    AcDbObjectId Symbol(int code) const {
        return Symbol(Table::desc(), code);
    }

    // All groups as typed values, with coordinates joined to points.
    GroupList ToGroupList() const;

private:
    AcDbObjectId Symbol(const AcRxClass* tableClass, int code) const;

    std::span<const DxfGroup> m_groups;
    DxfLoader* m_loader;
};
