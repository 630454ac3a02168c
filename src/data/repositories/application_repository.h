// The process's store of XML fragments, kept in one file. (The global CApplicationRepository is a drawing's.)
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string_view>

#include "host/os/cstring.h"

class CXmlDocument;

namespace TevGis {

class CApplicationRepository {
public:
    // The first call reads the repository's file.
    static CApplicationRepository* GetInstance();

    int GetExploded() const { return m_exploded; }
    void SetExploded(int exploded) { m_exploded = exploded; }

    // Empty when there is none.
    CString& GetEntry(CString& out, std::wstring_view refId) const;
    // Stores the fragment and saves at once, whatever comes of the save. 0 for a text with an XML declaration, and for
    // a key that no XML file can hold: one with a NUL, a surrogate, U+FFFE or U+FFFF.
    int SetEntry(const CString& refId, const CString& text);

    int GetHidden(std::wstring_view refId) const;
    void SetHidden(const CString& refId, int hidden) { m_hidden[refId] = hidden; }

    void WriteXml(std::wostream& out) const;
    CString& ToXml(CString& out) const;

    // Loads the file that the module configuration names.
    int ReadXml(int which);
    // Drops the entries, also when the file cannot be loaded. Hidden flags that are already recorded stay.
    int LoadFromFile(std::wstring_view path);
    // Null is the module configuration's file. 0, with the old file untouched, when the text would not read back.
    int SaveToFile(const wchar_t* path) const;

private:
    void Read(const CXmlDocument& xml);
    bool ReadsBack(const CString& text) const;

    int m_exploded = 0;
    std::map<CString, CString, std::less<>> m_entries;
    std::map<CString, int, std::less<>> m_hidden;
};

}  // namespace TevGis
