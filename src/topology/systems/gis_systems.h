// The GIS systems of one drawing, and the XML text in which the drawing stores them.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "topology/systems/gis_system.h"

class CXmlDocument;

namespace TevGis::System {

inline constexpr std::wstring_view kSystemsDictionary = L"TEVGIS_SYSTEMS";
inline constexpr std::wstring_view kSystemsKey = L"SYSTEM_DEFINITION";

// Every way of reading replaces all systems, and throws a ConfigurationFileException* for a text of a newer version.
class CGisSystems {
public:
    using SystemPtr = boost::shared_ptr<CGisSystem>;

    // Keeps the text, and the choice of the current system.
    void Clear();

    // --- The working database.

    // 0, with no systems and the reason on the command line, when the stored text is damaged.
    int Load();
    // 0, with the drawing unchanged, when the last Load could not read what is stored there.
    int Save();

    // --- Texts and files.

    static CString& GetDefaultXml(CString& out);
    // Reads the text that was last loaded or written.
    int ReadXml();
    int ReadXmlText(const CString& text);
    void WriteXml(CString& out) const;
    void WriteXmlToStream(std::wostream& out) const;
    int LoadFile(std::wstring_view path);
    int SaveFile(std::wstring_view path);

    // --- The systems. A lookup answers the first match, or null; names ignore case.

    void AddSystem(const SystemPtr& system) { m_systems.Add(system); }
    const std::vector<SystemPtr>& GetSystemList() const { return m_systems.Items(); }
    CGisSystem* FindSystemById(int id) const { return m_systems.Find(id).get(); }
    CGisSystem* FindSystemByGuid(std::wstring_view guid) const;
    CGisSystem* FindSystemByName(std::wstring_view name) const;
    CGisSystem* FindSystemByLayerBaseName(std::wstring_view name) const;

    // Until one is chosen, the first active system.
    CGisSystem* GetCurrentSystem();
    // An unknown id changes nothing.
    void SetCurrentSystem(int id);

    // --- The layers of all systems.

    void CreateMissingLayers() const;
    void UpdateAllLayersInDrawing() const;
    void RenameAllLayersInDrawing() const;
    void ApplyPendingLayers() const;
    void AddMissingLayersToAll() const;

    // Both give the system the layers of its templates that it lacks. The second also makes the name from the template
    // the pending name of a layer that it has.
    static void AddMissingLayers(CGisSystem* system);
    static void ApplyLayerTemplates(CGisSystem* system);

private:
    // False, with no systems, when the document is not well-formed or holds no systems element.
    bool Read(const CXmlDocument& document);

    template <class Predicate>
    CGisSystem* FindFirst(Predicate matches) const;

    KeyedList<CGisSystem, &CGisSystem::GetId, &CGisSystem::GetGuid> m_systems;
    int m_nextId = 1;
    int m_exploded = 1;
    CString m_xmlText;
    CString m_currentGuid;
    bool m_storedTextIsUnread = false;
};

}  // namespace TevGis::System
