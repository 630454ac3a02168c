// The "gisSystems" document, in the drawing and in files.
#include <ostream>

#include <boost/make_shared.hpp>

#include "foundation/cad/document_lock.h"
#include "foundation/cad/undo_pause.h"
#include "foundation/store/dictionary_storage.h"
#include "foundation/store/stored_xml.h"
#include "foundation/xml/xml_file.h"
#include "host/os/format.h"
#include "kestil/exceptions.h"
#include "topology/systems/gis_systems.h"

namespace TevGis::System {

namespace {

// Written with each document, and the highest version that Read accepts: 1 is read, 2 throws.
constexpr int kFormatVersion = 1;

}  // namespace

CString& CGisSystems::GetDefaultXml(CString& out) {
    return out = LR"(<?xml version="1.0" encoding="utf-8"?><gisSystems nextId="0" version="1" exploded="1"/>)";
}

bool CGisSystems::Read(const CXmlDocument& document) {
    // Comes first, so that a document that is refused, by false or by the exception, leaves no
    // systems of the old one behind.
    Clear();
    const XmlElement root = document.Root(L"gisSystems");
    if (!root || !document.IsWellFormed()) return false;
    if (root.Int(L"version") > kFormatVersion) {
        // Thrown as a pointer, so a handler must catch a pointer; a catch by reference would miss
        // it.
        throw new ConfigurationFileException(L"Gis System configuration settings newer than application");
    }
    m_nextId = root.Int(L"nextId");
    m_exploded = root.Int(L"exploded") == 1;
    for (const XmlElement system : root.Children(L"gisSystem")) AddSystem(boost::make_shared<CGisSystem>(system));
    return true;
}

int CGisSystems::ReadXml() {
    // The result of Read is not passed on, so 1 does not say that systems were found; only the
    // exception reports a refusal.
    Read(CXmlDocument(m_xmlText));
    return 1;
}

int CGisSystems::ReadXmlText(const CString& text) {
    // m_storedTextIsUnread is left alone, as it speaks of the drawing. After a Load that could not
    // read the stored text, Save stays refused even when a good file has been read since.
    m_xmlText = text;
    return ReadXml();
}

void CGisSystems::WriteXml(CString& out) const {
    out = FormatText(LR"(<gisSystems nextId="%d" version="%d" exploded="%d">)", m_nextId, kFormatVersion, m_exploded);
    for (const SystemPtr& system : m_systems) {
        CString element;
        system->WriteXml(element);
        out += element;
    }
    out += L"</gisSystems>";
}

void CGisSystems::WriteXmlToStream(std::wostream& out) const {
    CString xml;
    WriteXml(xml);
    out << xml.View();
}

int CGisSystems::Load() {
    const CDocumentLock lock;
    m_storedTextIsUnread = true;  // Stays so when anything below throws.
    // GetDefaultXml fills m_xmlText before ReadText receives it, so a read that leaves the string
    // alone yields the default document and not the text of an earlier load.
    CDictionaryStorage(AcDb::kForRead).ReadText(kSystemsDictionary, kSystemsKey, GetDefaultXml(m_xmlText));

    const CXmlDocument document(m_xmlText);
    // Runs before Read, which may throw and would then skip the check.
    const bool isSound = CheckStoredXml(document, kSystemsDictionary, kSystemsKey);
    const bool holdsSystems = Read(document);
    // An empty text holds nothing that could be lost, so Save may replace it. A text without
    // readable systems blocks Save.
    m_storedTextIsUnread = !m_xmlText.IsEmpty() && !holdsSystems;
    return isSound;
}

int CGisSystems::Save() {
    if (m_storedTextIsUnread) return 0;
    const CDocumentLock lock;
    const UndoPause undoPause;
    WriteXml(m_xmlText);
    // Snippets enter the document unescaped, so a single malformed one can spoil the whole. The
    // drawing then keeps its former text, while m_xmlText already holds the new one.
    if (!CXmlDocument(m_xmlText).IsWellFormed()) return 0;
    return CDictionaryStorage(AcDb::kForWrite).WriteText(kSystemsDictionary, kSystemsKey, m_xmlText) == Acad::eOk;
}

int CGisSystems::LoadFile(std::wstring_view path) {
    return ReadXmlFile(path, [this](const CString& text) { return ReadXmlText(text); });
}

int CGisSystems::SaveFile(std::wstring_view path) {
    // Replaces the text that ReadXml would read, also when the file cannot be written. The block
    // on Save does not apply, as the drawing is not touched.
    WriteXml(m_xmlText);
    return WriteXmlFile(path, m_xmlText);
}

}  // namespace TevGis::System
