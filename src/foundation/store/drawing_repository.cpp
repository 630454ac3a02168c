/*
 * Keeps a map of keys to XML fragments in memory for each drawing and stores it as one XML text in
 * the drawing's named objects. GetForWorkingDatabase shares one instance per drawing, whose
 * constructor loads the stored entries. GetValue and SetValue work on memory alone; changes reach
 * the drawing through Save. Load and Save do nothing when another drawing has become the working
 * one.
 */
#include "foundation/store/drawing_repository.h"

#include <optional>

#include <boost/smart_ptr/make_shared.hpp>

#include "foundation/store/dictionary_storage.h"
#include "foundation/xml/xml_document.h"
#include "foundation/xml/xml_escaping.h"
#include "host/database/database.h"
#include "host/os/format.h"

namespace {

// Existing drawings hold their text under these two names, so a changed name would no longer find
// it.
constexpr std::wstring_view kDictionary = L"TEVX_XMLUndo";
constexpr std::wstring_view kKey = L"Repository";
constexpr std::wstring_view kDeclarationEnd = L"?>";

// A later database may get the address of an earlier one, but never its object ids.
AcDbObjectId WorkingDrawing() {
    const AcDbDatabase* database = acdbCurDwg();
    return database ? database->namedObjectsDictionaryId() : AcDbObjectId::kNull;
}

auto& Registry() {
    static std::map<AcDbObjectId, boost::shared_ptr<CApplicationRepository>> repositories;
    return repositories;
}

using Entries = std::map<CString, CString, std::less<>>;

// The entries of a stored text, the first of a key winning; nothing when the text is not well-formed.
std::optional<Entries> ReadEntries(const CString& text) {
    const CXmlDocument xml(text);
    if (!xml.IsWellFormed()) return std::nullopt;
    Entries entries;
    for (const XmlElement entry : xml.Root(L"appRepository").Children(L"repositoryEntry")) {
        entries.try_emplace(entry.Attribute(L"refId"), entry.Content());
    }
    return entries;
}

void UpgradeToWrite(CDictionaryStorage& store) {
    if (!store.m_dictionary) return;
    const Acad::ErrorStatus status = store.m_dictionary->upgradeOpen();
    // The mode must follow the upgrade, or CheckWritable would refuse the write. If the upgrade
    // fails, it stays at read and WriteText reports the failure.
    if (status == Acad::eOk || status == Acad::eWasOpenForWrite) store.m_openMode = AcDb::kForWrite;
}

}  // namespace

CApplicationRepository::CApplicationRepository() : m_drawing(WorkingDrawing()) {
    Load();
}

boost::shared_ptr<CApplicationRepository> CApplicationRepository::GetForWorkingDatabase() {
    // Nobody can ask for the repository of a closed drawing again.
    std::erase_if(Registry(), [](const auto& entry) { return !entry.first.isValid(); });

    auto& repository = Registry()[WorkingDrawing()];
    if (!repository) repository = boost::make_shared<CApplicationRepository>();
    return repository;
}

void CApplicationRepository::Remove() {
    // Holders of the shared pointer keep their instance. The next request builds a new one from
    // the stored text, without unsaved entries.
    Registry().erase(WorkingDrawing());
}

int CApplicationRepository::GetKeys(CStringArray& keys) const {
    keys.RemoveAll();
    for (const auto& [key, value] : m_entries) keys.Add(key);
    return keys.GetSize();
}

CString& CApplicationRepository::GetValue(CString& value, std::wstring_view key) const {
    const auto found = m_entries.find(key);
    return value = found == m_entries.end() ? CString() : found->second;
}

bool CApplicationRepository::SetValue(const CString& key, const CString& value) {
    const int end = value.Find(kDeclarationEnd);
    // The value ends up inside an entry, where an XML declaration is not allowed. Of "x?>y" the
    // end is found at 1, and Mid(3) keeps "y".
    m_entries[key] = end < 0 ? value : value.Mid(end + static_cast<int>(kDeclarationEnd.size()));
    return true;
}

CString& CApplicationRepository::WriteXml(CString& xml) const {
    xml = L"<appRepository>";
    for (const auto& [key, value] : m_entries) {
        // The key is escaped as an attribute, while the value goes in as it is because it is XML
        // itself.
        AppendFormat(xml, LR"(<repositoryEntry refId="%s">%s</repositoryEntry>)", EscapeXmlAttribute(key), value);
    }
    return xml += L"</appRepository>";
}

int CApplicationRepository::Load() {
    if (m_drawing != WorkingDrawing()) return 0;
    // Cleared before reading, so a text that is not well-formed leaves the repository empty rather
    // than with old entries.
    m_entries.clear();

    CString text;
    CDictionaryStorage(AcDb::kForRead).ReadText(kDictionary, kKey, text);
    std::optional<Entries> entries = ReadEntries(text);
    if (!entries) return 0;
    m_entries = std::move(*entries);
    return 1;
}

bool CApplicationRepository::Save() const {
    CString text;
    // A value that is no well-formed fragment by itself could end its entry early and bring in others.
    if (m_drawing != WorkingDrawing() || ReadEntries(WriteXml(text)) != m_entries) return false;

    CDictionaryStorage store(AcDb::kForRead);
    UpgradeToWrite(store);
    return store.WriteText(kDictionary, kKey, text) == Acad::eOk;
}
